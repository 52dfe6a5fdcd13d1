#pragma once

namespace settings {
class GameSettings;
struct GameplaySettings;
struct CosmeticSettings;
struct ProgressRewardSettings;
struct PrizeBoxSettings;
}  // namespace settings

namespace kit {

/// The settings records that the kit reads, from the current settings document. Each is null while the
/// document, or the record in it, is absent; every reader takes that as its defaults.
class KitSettings {
public:
    static const settings::GameSettings* Document();
    static const settings::GameplaySettings* Gameplay();
    static const settings::CosmeticSettings* Cosmetics();
    static const settings::ProgressRewardSettings* ProgressReward();
    static const settings::PrizeBoxSettings* PrizeBox();
};

}  // namespace kit
