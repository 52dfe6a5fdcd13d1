#pragma once

#include "core/facade/Zudorova.h"

#include <memory>

namespace analytics {
class GDPRManager;
}
namespace backend {
struct GDPRConsentRecord;
}

namespace core {

/// The player's consent answers and whether consent applies to them.
class Zudorova::GDPRAccess {
public:
    explicit GDPRAccess(analytics::GDPRManager& manager) : m_manager(manager) {}

    bool HasGivenConsent() const;
    bool HasAnsweredGDPR() const;
    bool DoesGDPRApply() const;
    void SetConsentRecord(std::shared_ptr<backend::GDPRConsentRecord> record);

private:
    analytics::GDPRManager& m_manager;
};

/// Registers the consent access (first registration wins).
void InitialiseGDPRZudorova(analytics::GDPRManager& manager);

}  // namespace core
