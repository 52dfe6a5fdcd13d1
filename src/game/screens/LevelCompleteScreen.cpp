/*
 * Settles a finished race: shows the win or loss, pays the coins and moves the game on. The first
 * frame either plays the result at once or, after a win that opened a world, holds it behind the
 * unlock sequence; both paths end in CalculateEarnings, which sets up the buttons. Their callbacks
 * pay through OnButtonSelection and OnVideoSuccess and lead through TryUnlock to ResetGame.
 * m_moneyGiven limits the base coins to one payment, and m_continuePressed limits the exit to one
 * run, since more than one callback can reach it.
 */
#include "game/screens/LevelCompleteScreen.h"

#include "core/facade/Vantrel.h"
#include "core/ui/UIAnimator.h"
#include "core/ui/UiAnimationController.h"
#include "game/foam/UpgradeDecayData.h"
#include "game/hooks/AdLocations.h"
#include "game/hooks/BucketGameplay.h"
#include "game/hud/WorldProgressBar.h"
#include "game/level/LevelManager.h"
#include "game/level/WorldManager.h"
#include "game/race/GameManager.h"
#include "game/race/GameServices.h"
#include "game/race/GameplayEvents.h"
#include "game/race/Tuning.h"
#include "game/rival/DynamicDifficultyHandler.h"
#include "game/screens/GameScreenManager.h"
#include "kit/bank/SimpleBank.h"
#include "kit/progress/GameProgressManager.h"
#include "kit/rewards/ProgressRewardManager.h"
#include "platform/math/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Button = kit::VideoEarningsButtons::ButtonTypePressed;
using Choice = ProjectAnalyticsHandler::RewardChoice;

void LevelCompleteScreen::OnFirstFrame() {
    const GameManager* game = GameManager::Existing();
    // Without a GameManager the race counts as a loss, which also skips the world check.
    m_won = game && game->PlayerHasWon();
    if (m_won && CheckNewWorldUnlocked()) {
        if (core::UIAnimator* animator = m_uiAnimator.Get()) {
            // The speed has to be read before it is set to 0 below; OnWorldUnlockedFinished puts
            // this value back.
            if (const core::UiAnimationController* controller = animator->GetAnimator())
                m_initialAnimatorSpeed = controller->Speed();
            // At speed 0 the win animation is started but held, so it does not run behind the
            // unlock sequence. It is played again once the speed is restored.
            animator->SetAnimatorSpeed(0);
            animator->PlayAnimation(ANIM_LEVEL_COMPLETE_IN);
        }
        StartRoutine(WorldUnlock());
        return;
    }
    if (m_uiAnimator) m_uiAnimator->PlayAnimation(m_won ? ANIM_LEVEL_COMPLETE_IN : ANIM_LEVEL_FAIL_IN);
    m_continuePressed = false;
    CalculateEarnings();
}

bool LevelCompleteScreen::CheckNewWorldUnlocked() const {
    const WorldManager* worlds = WorldManager::Existing();
    if (!worlds) return false;
    const int l = kit::GameProgressManager::CurrentLevel() - 1;
    // Looks at the level before the current one, the one just won. Stage numbers count from 0, so
    // in a world of 5 stages the unlock comes with stage 4.
    const int stages = worlds->GetNumStagesForLevelByIndex(l);
    // No world for the level (no world order yet): nothing was unlocked.
    return stages > 0 && worlds->GetStageNumberForLevelIndex(l) >= stages - 1;
}

eng::Routine LevelCompleteScreen::WorldUnlock() {
    m_continuePressed = false;
    // Hidden until OnWorldUnlockedFinished, because the earnings and the button's callbacks are
    // not set up before then.
    if (m_videoButton) m_videoButton->Owner().SetActive(false);
    const WorldManager* worlds = WorldManager::Existing();
    // The world to show is that of the current level, one past the level that
    // CheckNewWorldUnlocked looked at.
    const WorldData* world =
        worlds ? worlds->GetWorldDataFromLevelIndex(kit::GameProgressManager::CurrentLevel()) : nullptr;
    if (world && m_worldUnlockIcon) m_worldUnlockIcon->m_sprite = world->wordSprite;
    if (m_worldUnlockObject) m_worldUnlockObject->SetActive(true);
    if (m_worldUnlockAnimator) m_worldUnlockAnimator->PlayAnimation(ANIM_UNLOCK_WORLD_IN);
    co_await eng::Seconds(WORLD_UNLOCK_HOLD_TIME);
    // The rest of the screen waits on OnWorldUnlockedFinished. With no animator there is no
    // animation end to call it, so it is called directly.
    if (m_worldUnlockAnimator)
        m_worldUnlockAnimator->PlayAnimation(ANIM_UNLOCK_WORLD_OUT, [this] { OnWorldUnlockedFinished(); });
    else
        OnWorldUnlockedFinished();
}

void LevelCompleteScreen::OnWorldUnlockedFinished() {
    if (m_worldProgressBar) m_worldProgressBar->WorldUnlocked();
    if (m_worldUnlockObject) m_worldUnlockObject->SetActive(false);
    if (core::UIAnimator* animator = m_uiAnimator.Get()) {
        animator->SetAnimatorSpeed(m_initialAnimatorSpeed);
        animator->PlayAnimation(ANIM_LEVEL_COMPLETE_IN);
    }
    if (m_videoButton) m_videoButton->Owner().SetActive(true);
    CalculateEarnings();
}

int LevelCompleteScreen::Earnings(int baseEarnings, int earningsIncrease, int currentLevel, bool won,
                                  float loseMultiplier, float multiplier) {
    // Worked in doubles and held within [0, the largest int] at each step: however far the tuning or the level
    // count goes, a race pays neither a wrapped sum nor a negative one.
    const auto held = [](double v) { return v > 0 ? std::min(v, double(std::numeric_limits<int>::max())) : 0.0; };
    // For example, base 100, increase 10 and level 3 give 130; a loss at factor 0.25 makes 32.5,
    // which rounds to the even 32; a multiplier of 1.5 then pays 48.
    double base = held(double(baseEarnings) + double(currentLevel) * double(earningsIncrease));
    if (!won) base = held(double(eng::RoundHalfEven(loseMultiplier * float(base))));
    // The last clamp is needed before the cast: as a float the largest int rounds up to
    // 2147483648, which does not fit an int. A NaN fails the v > 0 test and pays 0.
    return int(held(std::trunc(double(multiplier * float(base)))));
}

void LevelCompleteScreen::CalculateEarnings() {
    const auto* economy = Tuning::Economy();
    const float multiplier = Vantrel::GetFloat(BucketGameplay::MINIGAME_MULTRIPLIER, 1.0f);
    m_moneyEarned = economy
                        ? Earnings(economy->baseEarnings, economy->earningsIncrease,
                                   kit::GameProgressManager::CurrentLevel(), m_won, economy->loseMultiplier, multiplier)
                        : 0;
    if (m_moneyEarnedText) m_moneyEarnedText->SetText(std::to_string(m_moneyEarned));
    // An advert's answer can come after the screen has moved on and gone.
    eng::Ref<LevelCompleteScreen> self(this);
    if (kit::VideoEarningsButtons* buttons = m_videoButton.Get())
        buttons->Config(
            m_moneyEarned, Tuning::LevelCompleteVideoRewardButton(),
            [self](Button b) {
                if (LevelCompleteScreen* screen = self.Get()) screen->OnButtonSelection(b);
            },
            [self](Button b, int m) {
                if (LevelCompleteScreen* screen = self.Get()) screen->OnVideoSuccess(b, m);
            },
            false,
            [self] {
                if (LevelCompleteScreen* screen = self.Get()) screen->OnVideoFailed();
            },
            -1);
}

void LevelCompleteScreen::OnButtonSelection(Button type) {
    // The choice is known before anything can call back: a refused interstitial answers at once.
    if (type == Button::COLLECT) m_rewardChoice = Choice::COLLECT;
    if (type == Button::DOUBLE) m_rewardChoice = Choice::DOUBLE;
    if (type == Button::TRIPLE) m_rewardChoice = Choice::TRIPLE;
    // The first press of any button pays the base coins, so a double or triple whose advert fails
    // still leaves the player with them.
    if (!m_moneyGiven) {
        kit::SimpleBank::Instance()->AddMoney(m_moneyEarned, "level_complete");
        m_moneyGiven = true;
        if (type == Button::COLLECT)
            GameServices::ShowInterstitial(m_won ? AdLocations::Int::GAME_OVER_WIN : AdLocations::Int::GAME_OVER_FAIL,
                                           [self = eng::Ref<LevelCompleteScreen>(this)] {
                                               if (LevelCompleteScreen* screen = self.Get()) screen->TryUnlock();
                                           });
        // A collect goes on from the interstitial's callback, a double or triple from
        // OnVideoSuccess. If the video fails the screen stays, and a later collect moves it on.
        return;
    }
    // The base coins went with an earlier double or triple, and no interstitial was asked for: whatever that
    // advert did or still does, a collect moves on.
    if (type == Button::COLLECT) TryUnlock();
}

void LevelCompleteScreen::OnVideoSuccess(Button type, int multiplier) {
    if (type == Button::COLLECT) return;
    const auto buttons = Tuning::LevelCompleteVideoRewardButton();
    // The base amount was paid at the press, so only the rest is added: 120 coins tripled add 240,
    // for 360 in all. Widening to int64_t before multiplying keeps a large sum from overflowing
    // int.
    kit::SimpleBank::Instance()->AddMoney(int64_t(m_moneyEarned) * (multiplier - 1),
                                          buttons ? buttons->earningsType : "");
    TryUnlock();
}

void LevelCompleteScreen::TryUnlock() {
    if (m_continuePressed) return;
    if (m_won) {
        // The screen waits under the progress-reward pop-up; it may be gone when the pop-up closes.
        eng::Ref<LevelCompleteScreen> self(this);
        // The reward flow is given the level just won, one below the current level, and ResetGame
        // waits for its answer. A loss has no reward flow and resets at once.
        kit::ProgressRewardManager::Instance()->TryDoUnlockFlow(kit::GameProgressManager::CurrentLevel() - 1,
                                                                [self](kit::ProgressRewardManager::Result) {
                                                                    if (LevelCompleteScreen* screen = self.Get())
                                                                        screen->ResetGame();
                                                                });
    } else {
        ResetGame();
    }
    if (m_videoButton) m_videoButton->Owner().SetActive(false);
}

void LevelCompleteScreen::ResetGame() {
    if (m_continuePressed) return;
    // Set before any other step, so a second callback arriving during or after the reset cannot
    // advance the level or decay the upgrades twice.
    m_continuePressed = true;
    ProjectAnalyticsHandler::CloseStageOverEvent(m_rewardChoice);
    // Kept in a local because Progress replaces this screen, while the difficulty step further
    // down still needs the result.
    const bool won = m_won;
    if (won) {
        UpgradeDecayData::DecayUpgrades();
        Progress();
    } else if (GameManager* game = GameManager::Existing()) {
        game->RestartLevelFromStart();
    }
    if (DynamicDifficultyHandler* difficulty = DynamicDifficultyHandler::Existing())
        difficulty->AdjustDynamicDifficulty(won);
    // The multiplier and the death count belong to the race just settled. Both go back to their
    // starting values before the save, so the next race does not inherit them.
    Vantrel::SetFloat(BucketGameplay::MINIGAME_MULTRIPLIER, 1.0f);
    Vantrel::SetInt(BucketGameplay::NUM_DEATHS, 0);
    Vantrel::Save();
}

// Runs after a win only. The temporary race data is cleared before the next level is loaded.
void LevelCompleteScreen::Progress() {
    GameplayEvents::SendLevelCompleteEvent();
    GameScreenManager::ReplaceScreen(GameScreenManager::START_SCREEN, false);
    if (GameManager* game = GameManager::Existing()) game->ResetTempData();
    if (LevelManager* levels = LevelManager::Existing()) levels->LoadNextLevel();
    Vantrel::RecordNewPlay();
}

void LevelCompleteScreen::AnimEventStarBurstParticles() {
    if (m_startBurstParticles) m_startBurstParticles->SetActive(true);
}
