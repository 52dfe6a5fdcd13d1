#include "kit/utils/KitSettings.h"

#include "settings/document/GameSettingsRecord.h"

namespace kit {

const settings::GameSettings* KitSettings::Document() { return nullptr; }

const settings::GameplaySettings* KitSettings::Gameplay() {
    const settings::GameSettings* document = Document();
    return document ? document->gameplaySettings.get() : nullptr;
}

const settings::CosmeticSettings* KitSettings::Cosmetics() {
    const settings::GameplaySettings* gameplay = Gameplay();
    return gameplay ? gameplay->cosmeticSettings.get() : nullptr;
}

const settings::ProgressRewardSettings* KitSettings::ProgressReward() {
    const settings::GameplaySettings* gameplay = Gameplay();
    return gameplay ? gameplay->progressRewardSettings.get() : nullptr;
}

const settings::PrizeBoxSettings* KitSettings::PrizeBox() {
    const settings::GameplaySettings* gameplay = Gameplay();
    return gameplay ? gameplay->prizeBoxSettings.get() : nullptr;
}

}  // namespace kit
