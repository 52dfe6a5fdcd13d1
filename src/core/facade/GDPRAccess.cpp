/*
 * Passes consent questions and the consent record straight to the consent manager and keeps no
 * answer of its own, so each call reflects the manager's present state.
 */
#include "core/facade/GDPRAccess.h"

#include "analytics/consent/GDPRManager.h"
#include "backend/objects/PlayerRecords.h"

namespace core {

bool Zudorova::GDPRAccess::HasGivenConsent() const { return m_manager.HasGivenConsent(); }
bool Zudorova::GDPRAccess::HasAnsweredGDPR() const { return m_manager.HasAnsweredGDPR(); }
bool Zudorova::GDPRAccess::DoesGDPRApply() const { return m_manager.DoesGDPRApply(); }
void Zudorova::GDPRAccess::SetConsentRecord(std::shared_ptr<backend::GDPRConsentRecord> record) {
    m_manager.SetConsentRecord(std::move(record));
}

// The access holds only a reference, so the manager must outlive it.
void InitialiseGDPRZudorova(analytics::GDPRManager& manager) {
    Zudorova::Register(std::make_unique<Zudorova::GDPRAccess>(manager));
}

}  // namespace core
