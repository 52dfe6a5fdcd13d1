/*
 * Fills a bar towards the next cosmetic, saves the new percentage, then closes after a wait or
 * lets the player take or decline the cosmetic. The pop-up's Config runs the item's Config, which
 * starts Fill; Fill gives the pop-up the client ID and, through Finish, calls
 * ProgressFlowComplete. Outcomes go through a shared Resolution whose flag lets just the first one
 * reach the caller, which is why the handlers check it before they award, skip or close.
 */
#include "kit/rewards/PopUpProgressReward.h"

#include "core/ui/UIAnimator.h"
#include "core/utils/TextFormat.h"
#include "kit/bank/KitAnalytics.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "kit/services/KitServices.h"
#include "kit/utils/KitSettings.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/records/GameplaySettingsRecords.h"

#include <algorithm>

namespace kit {

using Result = ProgressRewardManager::Result;

namespace {
std::shared_ptr<const settings::ProgressRewardSettings> Settings() { return KitSettings::ProgressReward(); }
// The settings hold times in milliseconds while the routines wait in seconds: 1500 becomes 1.5.
float Seconds(int64_t milliseconds) { return float(milliseconds) / 1000.0f; }
}  // namespace

// Picks the cosmetic and its saved percentage, then starts the fill. It can close the pop-up
// before returning, so the pop-up must already hold the caller's callback.
void ProgressRewardItem::Config(int levelForOverride, PopUpProgressReward& popup) {
    m_progressRewardPopup = popup;
    m_levelForOverride = levelForOverride;
    CosmeticManager* cosmetics = CosmeticManager::Instance();
    ProgressRewardManager* rewards = ProgressRewardManager::Instance();
    m_cosmeticData = cosmetics ? cosmetics->GetNextUnlock(false) : nullptr;
    if (m_cosmeticData && rewards) {
        m_currentProgress = rewards->GetRewardProgressFromClientID(m_cosmeticData->clientID);
        if (m_currentProgress >= ProgressRewardManager::TARGET_PERCENT) {
            // Ready since an earlier visit and never taken: it is passed by, and the next one starts from 0.
            cosmetics->SkipItemWithClientID(m_cosmeticData->clientID);
            rewards->SetNewProgressForClientID(m_cosmeticData->clientID, 0);
            m_cosmeticData = cosmetics->GetNextUnlock(false);
            m_currentProgress = m_cosmeticData ? rewards->GetRewardProgressFromClientID(m_cosmeticData->clientID) : 0;
        }
    }
    // Reached without a cosmetic manager, with nothing left to unlock, or when the skip above used
    // up the last candidate.
    if (!m_cosmeticData) {
        popup.CloseAndTryCallback(Result::PopupNotShown);
        return;
    }
    if (eng::Image* image = m_displayImage.Get()) image->m_sprite = m_cosmeticData->displayImage;
    UpdateDisplay(m_currentProgress);
    StartRoutine(Fill());
}

// The two images run in opposite directions: at 62.5 the bar is filled to 0.625 and the display
// image to 0.375. The text rounds halves to even, so it reads 62.
void ProgressRewardItem::UpdateDisplay(float percent) {
    if (eng::Text* text = m_progressDisplayText.Get())
        text->SetText(
            core::TextFormat::Format(m_percentageFormat, {core::TextFormat::Of(int64_t(eng::RoundHalfEven(percent)))}));
    if (eng::Image* bar = m_fillImageBar.Get()) bar->SetFillAmount(percent / 100);
    if (eng::Image* display = m_fillImageDisplay.Get()) display->SetFillAmount(1 - percent / 100);
}

eng::Routine ProgressRewardItem::Fill() {
    co_await eng::Seconds(LERP_WAIT);
    ProgressRewardManager::SendItemFillStartedEvent();
    ProgressRewardManager* rewards = ProgressRewardManager::Instance();
    auto settings = Settings();
    const float duration = settings ? Seconds(settings->fillLerpTime) : 0;
    const float start = m_currentProgress;
    const float increase = rewards ? float(rewards->GetRewardIncreaseForLevel(m_levelForOverride)) : 0;
    // Capped so a large increase cannot carry the saved value past the target.
    const float target = std::min(start + increase, ProgressRewardManager::TARGET_PERCENT);
    // Unscaled time keeps the fill running at its own pace when the game's time scale changes.
    const double began = eng::Time::UnscaledTime();
    float nextHaptic = HAPTICS_EVERY_X_SECONDS;
    for (float elapsed = 0; elapsed < duration; elapsed = float(eng::Time::UnscaledTime() - began)) {
        // Interpolates from the fixed start, so frame rate does not affect the result: from 40 to
        // 60, half the duration gives 50.
        m_currentProgress = start + (target - start) * std::min(elapsed / duration, 1.0f);
        UpdateDisplay(m_currentProgress);
        // At most one pulse per frame. The threshold moves by a fixed step, so after a slow frame
        // the following frames catch up.
        if (elapsed >= nextHaptic) {
            KitServices::TriggerHaptics(analytics::HapticType::MEDIUM);
            nextHaptic += HAPTICS_EVERY_X_SECONDS;
        }
        co_await eng::NextFrame();
    }
    // The fill always ends on its target, also when it takes no time at all.
    m_currentProgress = target;
    UpdateDisplay(target);
    const std::string id = m_cosmeticData->clientID;
    // Must come before the unlock check, which reads the percentage back from the save and not
    // from this object.
    if (rewards) rewards->SetNewProgressForClientID(id, target);
    bool unlocked = rewards && rewards->HasProgressedEnoughToUnlock(id);
    ProgressRewardManager::SendItemFillEndedEvent(id, unlocked);
    // The pop-up needs the ID before Finish, because the completion flow awards and reports by it.
    if (PopUpProgressReward* popup = m_progressRewardPopup.Get()) popup->SetUnlockID(id);
    Finish(unlocked);
}

// When unlocked, the pop-up continues once the animation has ended, or at once if there is no
// animator or the animation does not start. When still locked it is told first, and the animation
// plays during its closing wait.
void ProgressRewardItem::Finish(bool unlocked) {
    PopUpProgressReward* popup = m_progressRewardPopup.Get();
    if (!popup) return;
    core::UIAnimator* animator = m_uiAnimator.Get();
    if (unlocked) {
        KitServices::TriggerHapticsBurst(15, 0.1f, analytics::HapticType::MEDIUM);
        KitServices::PlaySound("ProgressRewardTargetHit");
        // The callback holds a reference that can be tested, not the raw pointer, as the pop-up
        // may be gone when the animation ends.
        eng::Ref<PopUpProgressReward> ref(popup);
        if (animator && animator->PlayAnimation(UNLOCKED_ANIM, [ref] {
                if (PopUpProgressReward* p = ref.Get()) p->ProgressFlowComplete(true);
            }))
            return;
        popup->ProgressFlowComplete(true);
    } else {
        popup->ProgressFlowComplete(false);
        if (animator) animator->PlayAnimation(STILL_LOCKED_ANIM);
    }
}

void PopUpProgressReward::Resolution::Resolve(Result result) {
    if (resolved) return;
    // Set before the call, so a callback that leads back here cannot be run twice.
    resolved = true;
    if (callback) callback(result);
}

void PopUpProgressReward::Config(int levelForOverride, ProgressRewardManager::ResultCallback callback) {
    // Stored first because the item's Config below may resolve at once with PopupNotShown.
    m_levelCompleteCallback->callback = std::move(callback);
    *s_isShowing = true;
    // Both buttons stay hidden until the fill has ended and ProgressFlowComplete decides which to
    // show.
    if (eng::Object* b = m_rewardedVideoButton.Get()) b->SetActive(false);
    if (eng::Object* b = m_noThanksButton.Get()) b->SetActive(false);
    CosmeticManager* cosmetics = CosmeticManager::Instance();
    CosmeticRef next = cosmetics ? cosmetics->GetNextUnlock(false) : nullptr;
    if (eng::Image* icon = m_iconImage.Get(); icon && next) icon->m_sprite = next->displayImage;
    if (ProgressRewardItem* item = m_progressRewardItem.Get())
        item->Config(levelForOverride, *this);
    else
        CloseAndTryCallback(Result::PopupNotShown);
}

void PopUpProgressReward::ProgressFlowComplete(bool hasUnlocked) {
    if (m_levelCompleteCallback->resolved) return;
    auto settings = Settings();
    if (hasUnlocked) {
        if (eng::Object* b = m_rewardedVideoButton.Get()) b->SetActive(true);
        KitServices::IncreaseRewardAdOfferedCount();
        ProgressRewardManager::SendItemAtTargetPercent(m_unlockClientID);
        if (settings && settings->useRewardAd) {
            // The decline button appears later than the video button, by the delay from the
            // settings.
            StartRoutine(ShowNoThanksAfter(Seconds(settings->timeBeforeNoThanksShown)));
        } else {
            if (eng::Object* b = m_rewardedVideoButton.Get()) b->SetActive(false);
            AwardCosmetic(false);
            if (eng::Object* b = m_noThanksButton.Get()) b->SetActive(true);
        }
    } else {
        // A stored time of 0 counts as unset and falls back to CONTINUE_DELAY, 2 seconds.
        float wait = settings && settings->stillLockedContinueTime != 0 ? Seconds(settings->stillLockedContinueTime)
                                                                        : CONTINUE_DELAY;
        StartRoutine(ContinueAfter(wait));
    }
}

eng::Routine PopUpProgressReward::ShowNoThanksAfter(float seconds) {
    co_await eng::Seconds(seconds);
    if (eng::Object* b = m_noThanksButton.Get()) b->SetActive(true);
}

eng::Routine PopUpProgressReward::ContinueAfter(float seconds) {
    co_await eng::Seconds(seconds);
    // Does nothing if another outcome was resolved during the wait.
    CloseAndTryCallback(Result::RewardInProgress);
}

// Ignores presses once an outcome is settled, while an advert is pending, or before Fill has
// supplied the ID.
void PopUpProgressReward::OnRewardVideoClicked() {
    if (m_levelCompleteCallback->resolved || m_awaitingAdvert || m_unlockClientID.empty()) return;
    m_awaitingAdvert = true;
    auto settings = Settings();
    // The advert may end after the pop-up is gone: the award goes with the callback, not with the pop-up.
    std::shared_ptr<Resolution> resolution = m_levelCompleteCallback;
    // Copied, since the success callback cannot rely on the pop-up's members still existing.
    std::string id = m_unlockClientID;
    eng::Ref<PopUpProgressReward> self(this);
    KitServices::ShowRewardAd(
        settings ? settings->adLocation : std::string(),
        [resolution, id, self] {
            if (resolution->resolved) return;
            // Awarded before resolving, so the caller's callback already finds the cosmetic
            // unlocked.
            Award(id, true);
            resolution->Resolve(Result::AdRewardShown);
            if (PopUpProgressReward* popup = self.Get()) popup->Close();
        },
        [self] {
            // A failed advert leaves the outcome open and lets the player press the button again.
            if (PopUpProgressReward* popup = self.Get()) popup->m_awaitingAdvert = false;
        });
}

// Static so that a finished advert can award without a pop-up. An empty ID awards and reports
// nothing.
void PopUpProgressReward::Award(const std::string& clientID, bool) {
    if (clientID.empty()) return;
    if (CosmeticManager* cosmetics = CosmeticManager::Instance()) cosmetics->UnlockItemWithClientID(clientID, true);
    KitAnalytics::GameItem(clientID, 1, "progress_reward");
}

void PopUpProgressReward::AwardCosmetic(bool rewardAd) {
    if (m_levelCompleteCallback->resolved) return;
    Award(m_unlockClientID, rewardAd);
    CloseAndTryCallback(Result::AdRewardShown);
}

// Declining is reported with amount 0, where an award reports 1. Both managers are then told, so
// the cosmetic order and the reward progress each record the skip.
void PopUpProgressReward::OnNoThanksPressed() {
    if (m_levelCompleteCallback->resolved) return;
    KitAnalytics::GameItem(m_unlockClientID, 0, "progress_reward");
    if (CosmeticManager* cosmetics = CosmeticManager::Instance(); cosmetics && !m_unlockClientID.empty())
        cosmetics->SkipItemWithClientID(m_unlockClientID);
    if (ProgressRewardManager* rewards = ProgressRewardManager::Instance(); rewards && !m_unlockClientID.empty())
        rewards->UserSkippedReward(m_unlockClientID);
    CloseAndTryCallback(Result::RewardRejected);
}

// The caller is told before the pop-up closes, so IsShowing is still true inside its callback.
void PopUpProgressReward::CloseAndTryCallback(Result result) {
    if (m_levelCompleteCallback->resolved) return;
    m_levelCompleteCallback->Resolve(result);
    Close();
}

// Clearing the flag here ties it to the object's lifetime, so a new pop-up is refused until this
// one is destroyed.
void PopUpProgressReward::OnDestroy() {
    *s_isShowing = false;
    core::PopUpBase::OnDestroy();
}

}  // namespace kit
