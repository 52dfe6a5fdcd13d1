/*
 * Walks from the current settings document down to one record, checking for null at each level, so
 * a caller needs only one check on the result. Nothing is cached: each call starts again from the
 * document. Most getters return a plain pointer that does not keep its record alive, so fetch it,
 * use it and let it go rather than storing it.
 */
#include "game/race/Tuning.h"

#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Zudorova.h"

const settings::GameSettings* Tuning::Document() {
    const auto* access = core::Zudorova::GameSettings();
    return access ? access->GetGameSettings().get() : nullptr;
}

// The parent of most records below: when it is absent, they all read as null, even though the
// document itself is there.
const settings::PellomarSettings* Tuning::Pellomar() {
    const settings::GameSettings* d = Document();
    return d ? d->pellomarSettings.get() : nullptr;
}

const settings::PlayerCharacterSettings* Tuning::Player() {
    const auto* p = Pellomar();
    return p ? p->playerCharacterSettings.get() : nullptr;
}
const settings::FoamSettings* Tuning::Foam() {
    const auto* p = Pellomar();
    return p ? p->foamSettings.get() : nullptr;
}
const settings::RubberBandingSettings* Tuning::RubberBanding() {
    const auto* p = Pellomar();
    return p ? p->rubberBandingSettings.get() : nullptr;
}
const settings::DynamicDifficultySettings* Tuning::Difficulty() {
    const auto* p = Pellomar();
    return p ? p->dynamicDifficultySettings.get() : nullptr;
}
const settings::CameraSettings* Tuning::Camera() {
    const auto* p = Pellomar();
    return p ? p->cameraSettings.get() : nullptr;
}
const settings::EconomySettings* Tuning::Economy() {
    const auto* p = Pellomar();
    return p ? p->economySettings.get() : nullptr;
}
const settings::WorldOrderSettings* Tuning::Worlds() {
    const auto* p = Pellomar();
    return p ? p->worldOrderSettings.get() : nullptr;
}
const settings::YardStickSettings* Tuning::YardStick() {
    const auto* p = Pellomar();
    return p ? p->yardStickSettings.get() : nullptr;
}
const settings::Upgrades* Tuning::Upgrades() {
    const auto* d = Document();
    return d ? d->upgradeSettings.get() : nullptr;
}
const settings::GameplaySettings* Tuning::Gameplay() {
    const auto* d = Document();
    return d ? d->gameplaySettings.get() : nullptr;
}
// The two button getters share ownership instead of lending a pointer, so a receiver may hold the
// record after the document has been replaced.
std::shared_ptr<const settings::VideoRewardButtonSettings> Tuning::LevelCompleteVideoRewardButton() {
    const auto* d = Document();
    return d ? d->levelCompleteVideoRewardButton : nullptr;
}
std::shared_ptr<const settings::VideoRewardButtonSettings> Tuning::OfflineVideoRewardButton() {
    const auto* d = Document();
    return d ? d->offlineVideoRewardButton : nullptr;
}
