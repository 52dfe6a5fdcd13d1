/*
 * Builds the offline-earnings reminder from the game settings and hands it to the core as a local
 * notification. The cap on time away serves twice: it is the delay, and with the upgrade's rate it
 * gives the coins named in the text. If any settings record on the way is absent, no reminder is
 * made.
 */
#include "game/hooks/PushNotificationManager.h"
#include "game/race/GameServices.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Vantrel.h"
#include "core/facade/Zudorova.h"
#include "game/race/GameUpgrades.h"
#include "game/race/Tuning.h"
#include "kit/upgrades/UpgradeManager.h"
#include "platform/math/Math.h"

int64_t PushNotificationManager::OfflineAmount(int64_t maxTimeAwayMs, float upgradeValue) {
    const int64_t rate = int64_t(eng::RoundHalfEven(upgradeValue));
    // The milliseconds lose their fraction of a second first, then the minutes are cut to whole
    // ones. 90,500 ms gives 90 s, 1.5 minutes and so 1; 7,200,000 ms at an upgrade value of 2.5
    // gives 120 * 2 = 240.
    const int64_t minutes = int64_t(float(maxTimeAwayMs / 1000) / MINUTE);
    return minutes * rate;
}

void PushNotificationManager::TrySendOfflineEarningsPushNotification() {
    const settings::GameSettings* document = Tuning::Document();
    if (!document || !document->gameplaySettings) return;
    const auto* upgrades = document->upgradeSettings.get();
    if (!upgrades || !upgrades->offlineUpgradeSettings) return;
    // Without the reminder's own record there is nothing to say: stop, as for the other missing records.
    const auto* push = document->projectPushNotificationSettings.get();
    if (!push || !push->maxOfflineEarnings) return;
    const int64_t t = upgrades->offlineUpgradeSettings->maxTimeAway;
    const int64_t amount =
        OfflineAmount(t, kit::UpgradeManager::Instance()->GetValue(GameUpgrades::OFFLINE_EARNINGS, -1));
    const std::string text =
        GameServices::GetLocalisedText(push->maxOfflineEarnings->message, {std::to_string(amount)});
    SetPush(*push->maxOfflineEarnings, t, text, std::nullopt);
}

void PushNotificationManager::SetPush(const settings::PushNotificationInfo& info, int64_t timeOverride,
                                      std::optional<std::string> messageOverride,
                                      std::optional<std::string> titleOverride) {
    // Minus one selects the record's own delay; any other value, zero included, replaces it. An
    // absent message or title likewise falls back to the record's localised text.
    const int64_t delay = timeOverride == -1 ? info.timeInMilliSeconds : timeOverride;
    const std::string message = messageOverride ? *messageOverride : GameServices::GetLocalisedText(info.message);
    const std::string title = titleOverride ? *titleOverride : GameServices::GetLocalisedText(info.title);
    if (auto* core = core::Zudorova::Core()) core->CreateLocalPushNotification(delay, title, message, "");
}
