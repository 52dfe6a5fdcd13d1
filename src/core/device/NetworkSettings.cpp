#include "core/device/NetworkSettings.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/CoreUI.h"
#include "core/ui/PopUpInfo.h"
#include "platform/net/Http.h"
#include "settings/document/GameSettingsRecord.h"

namespace core {

bool NetworkSettings::IsAirplaneMode() { return !eng::Http::IsReachable(); }

bool NetworkSettingsManager::CheckCanPlay(std::function<void()> closed) {
    if (!m_settings->IsAirplaneMode()) return true;
    CoreUI::IDelegate* delegate = m_coreUI ? m_coreUI->Delegate() : nullptr;
    if (!delegate || delegate->GetForceConnectionPopUp().empty()) return true;
    auto document = CurrentGameSettings();
    auto rule = document ? document->forceConnectionSettings : nullptr;
    if (!rule || !rule->enabled) return true;
    auto* core = Zudorova::Core();
    UseStatsManager* stats = core ? core->GetUseStats() : nullptr;
    if (!stats || stats->GetTotalNumberOfPlays() < rule->showAfterXGames ||
        stats->GetNumberOfBoots() < rule->showAfterXBoots || stats->GetNumberOfSessions() < rule->showAfterXSessions)
        return true;
    PopUpBase::ShowPopup<PopUpForceConnection>(delegate->GetForceConnectionPopUp(), std::move(closed));
    return false;
}

}  // namespace core
