#pragma once

#include "core/ui/UIAnimator.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

namespace kit {

/// The button of one upgrade: shows its name, level, cost and value, buys the next level with coins, turns
/// into a rewarded-video offer after repeated unaffordable visits (or by chance after a purchase), and points
/// at an affordable upgrade that has been ignored.
class UpgradeButton : public eng::Component {
public:
    enum class CostType : int32_t { MONEY = 0, VIDEO = 1 };

    static constexpr const char* ANIM_DEFAULT = "Default";
    static constexpr const char* ANIM_VIDEOREWARD = "VideoReward";
    static constexpr const char* ANIM_DISABLED = "Disabled";
    static constexpr const char* ANIM_MAX = "Max";
    static constexpr const char* ANIM_PRESS = "Press";
    static constexpr float VFX_PRESS_SPAWN_TIME = 1.0f;

    // Authored.
    std::string m_levelString = "Level {0}";  ///< {0} is the level + 1; a localisation key with localised texts
    eng::Ref<eng::Text> m_level, m_cost, m_name, m_value;
    eng::Ref<eng::Button> m_button;
    std::string m_type;  ///< the upgrade's name
    eng::Ref<eng::Object> m_FTUEUpgradeArrow;
    eng::Ref<eng::Object> m_uiBlocker;
    eng::Ref<core::UIAnimator> m_uiAnimator;
    std::string m_onPressVFX;       ///< template path of the effect spawned on a purchase
    std::string m_costValueFormat;  ///< "#,##0" when empty

    void OnPressed();
    void UpdateUI();
    void TrySetUpVideoReward();
    void SetOrder();
    void EnableUpgradeHint(bool on);
    void SetMaxLevelVisual();
    void SetToDefaultState();
    void SpawnPressVFX();
    void PlayPressAnim();
    bool RandomVideoRewardChance() const;
    bool IsAtLevelCap() const;
    bool HasAnimations() const { return bool(m_uiAnimator); }
    void OnVideoSuccess();
    void AdFailed();
    void Bank_MoneyValueChanged(int64_t money);
    void GameplayEvents_GameStarted();

    CostType GetCostType() const { return m_costType; }
    int64_t UpgradeCost() const { return m_upgradeCost; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void CoinPurchase();
    void VideoPurchase();
    void OfferVideo();
    void SetPressable(bool pressable);
    void Play(const char* animation);
    bool Registered() const;
    int64_t Balance() const;

    int64_t m_upgradeCost = 0;
    CostType m_costType = CostType::MONEY;
    bool m_started = false;
    bool m_awaitingAdvert = false;
};

}  // namespace kit
