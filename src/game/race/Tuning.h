#pragma once

#include "settings/document/GameSettingsRecord.h"

/// The settings records the race reads, from the current settings document at each use (so an update takes
/// effect at the next read); each is null while the document or the record is absent.
struct Tuning {
    static const settings::GameSettings* Document();
    static const settings::PellomarSettings* Pellomar();
    static const settings::PlayerCharacterSettings* Player();
    static const settings::FoamSettings* Foam();
    static const settings::RubberBandingSettings* RubberBanding();
    static const settings::DynamicDifficultySettings* Difficulty();
    static const settings::CameraSettings* Camera();
    static const settings::EconomySettings* Economy();
    static const settings::WorldOrderSettings* Worlds();
    static const settings::YardStickSettings* YardStick();
    static const settings::Upgrades* Upgrades();
    static const settings::GameplaySettings* Gameplay();
    static std::shared_ptr<const settings::VideoRewardButtonSettings> LevelCompleteVideoRewardButton();
    static std::shared_ptr<const settings::VideoRewardButtonSettings> OfflineVideoRewardButton();
};
