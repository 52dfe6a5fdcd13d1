#pragma once

#include "core/screens/ScreenManager.h"
#include "game/hud/ProjectAnalyticsHandler.h"
#include "kit/rewards/VideoEarningsButtons.h"

class WorldProgressBar;
namespace core {
class UIAnimator;
}
namespace eng {
class Text;
class Image;
}  // namespace eng

/// The results of a race: a win or a loss, a newly unlocked world, the coins earned with the chance to
/// double or triple them for an advert, and then the next level after a win or the same level after a loss.
class LevelCompleteScreen : public core::Screen {
public:
    static constexpr float WORLD_UNLOCK_HOLD_TIME = 2.75f;
    static constexpr const char* ANIM_LEVEL_COMPLETE_IN = "LevelCompleteIn";
    static constexpr const char* ANIM_LEVEL_FAIL_IN = "LevelFailIn";
    static constexpr const char* ANIM_UNLOCK_WORLD_IN = "UnlockedEnvironment-In";
    static constexpr const char* ANIM_UNLOCK_WORLD_OUT = "UnlockedEnvironment-Out";

    // Authored.
    eng::Ref<core::UIAnimator> m_uiAnimator;
    eng::Ref<eng::Object> m_startBurstParticles;
    eng::Ref<eng::Text> m_moneyEarnedText;
    eng::Ref<kit::VideoEarningsButtons> m_videoButton;
    eng::Ref<eng::Object> m_worldUnlockObject;
    eng::Ref<core::UIAnimator> m_worldUnlockAnimator;
    eng::Ref<eng::Image> m_worldUnlockIcon;
    eng::Ref<WorldProgressBar> m_worldProgressBar;

    bool CheckNewWorldUnlocked() const;
    void CalculateEarnings();
    /// Coins of a race: base and increase by the level index, the loss factor (halves to even), then the
    /// staircase multiplier, truncated.
    static int Earnings(int baseEarnings, int earningsIncrease, int currentLevel, bool won, float loseMultiplier,
                        float multiplier);
    void OnButtonSelection(kit::VideoEarningsButtons::ButtonTypePressed type);
    void OnVideoSuccess(kit::VideoEarningsButtons::ButtonTypePressed type, int multiplier);
    void OnVideoFailed() { m_videoFailed = true; }
    void TryUnlock();
    void ResetGame();
    void Progress();
    void OnWorldUnlockedFinished();
    void AnimEventStarBurstParticles();
    int MoneyEarned() const { return m_moneyEarned; }
    ProjectAnalyticsHandler::RewardChoice RewardChoice() const { return m_rewardChoice; }

protected:
    void OnFirstFrame() override;

private:
    eng::Routine WorldUnlock();

    int m_moneyEarned = 0;
    bool m_continuePressed = false;
    bool m_moneyGiven = false;
    bool m_videoFailed = false;
    float m_initialAnimatorSpeed = 1;
    bool m_won = false;
    ProjectAnalyticsHandler::RewardChoice m_rewardChoice = ProjectAnalyticsHandler::RewardChoice::NULL_;
};
