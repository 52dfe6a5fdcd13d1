#pragma once

#include <memory>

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
    static std::shared_ptr<const settings::GameSettings> Document();
    static std::shared_ptr<const settings::GameplaySettings> Gameplay();
    static std::shared_ptr<const settings::CosmeticSettings> Cosmetics();
    static std::shared_ptr<const settings::ProgressRewardSettings> ProgressReward();
    static std::shared_ptr<const settings::PrizeBoxSettings> PrizeBox();
};

}  // namespace kit
