/*
 * Walks from the current settings document down to single records, passing null on at each step,
 * so a caller needs just one null check.
 */
#include "kit/utils/KitSettings.h"

#include "core/facade/GameSettingsAccess.h"
#include "settings/document/GameSettingsRecord.h"

namespace kit {

std::shared_ptr<const settings::GameSettings> KitSettings::Document() { return core::CurrentGameSettings(); }

std::shared_ptr<const settings::GameplaySettings> KitSettings::Gameplay() {
    // The local shared pointer keeps the document alive while its record is copied out; the
    // returned pointer then holds the record by itself.
    auto document = Document();
    return document ? document->gameplaySettings : nullptr;
}

std::shared_ptr<const settings::CosmeticSettings> KitSettings::Cosmetics() {
    auto gameplay = Gameplay();
    return gameplay ? gameplay->cosmeticSettings : nullptr;
}

std::shared_ptr<const settings::ProgressRewardSettings> KitSettings::ProgressReward() {
    auto gameplay = Gameplay();
    return gameplay ? gameplay->progressRewardSettings : nullptr;
}

std::shared_ptr<const settings::PrizeBoxSettings> KitSettings::PrizeBox() {
    auto gameplay = Gameplay();
    return gameplay ? gameplay->prizeBoxSettings : nullptr;
}

}  // namespace kit
