#pragma once

#include "core/popups/PopUpBase.h"
#include "core/ui/UIAnimator.h"
#include "kit/cosmetics/CosmeticData.h"
#include "kit/rewards/ProgressRewardManager.h"
#include "platform/scene/Statics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace kit {

class PopUpProgressReward;

/// The pop-up's progress bar towards the next cosmetic: it fills by the level's share, saves it and tells
/// the pop-up whether the cosmetic is now ready.
class ProgressRewardItem : public eng::Component {
public:
    static constexpr const char* UNLOCKED_ANIM = "Unlocked";
    static constexpr const char* STILL_LOCKED_ANIM = "StillLocked";
    static constexpr float LERP_WAIT = 0.5f;
    static constexpr float HAPTICS_EVERY_X_SECONDS = 0.1f;

    // Authored.
    eng::Ref<eng::Image> m_displayImage;
    eng::Ref<eng::Image> m_fillImageDisplay;
    eng::Ref<eng::Image> m_fillImageBar;
    eng::Ref<eng::Text> m_progressDisplayText;
    eng::Ref<core::UIAnimator> m_uiAnimator;
    std::string m_percentageFormat = "{0}%";

    void Config(int levelForOverride, PopUpProgressReward& popup);
    CosmeticRef GetUnlockData() const { return m_cosmeticData; }
    void UpdateDisplay(float percent);
    float CurrentProgress() const { return m_currentProgress; }

private:
    eng::Routine Fill();
    void Finish(bool unlocked);

    eng::Ref<PopUpProgressReward> m_progressRewardPopup;
    CosmeticRef m_cosmeticData;
    float m_currentProgress = 0;
    int m_levelForOverride = 0;
};

/// After a won level: the bar for the next cosmetic fills; at 100 % the player takes the cosmetic (for a
/// rewarded video when the settings ask for one) or declines it; otherwise it closes by itself. The caller
/// hears the outcome once.
class PopUpProgressReward : public core::PopUpBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Popups/PopUpProgressReward";
    static constexpr float CONTINUE_DELAY = 2.0f;
    using Result = ProgressRewardManager::Result;

    // Authored.
    eng::Ref<ProgressRewardItem> m_progressRewardItem;
    eng::Ref<eng::Object> m_rewardedVideoButton;
    eng::Ref<eng::Object> m_noThanksButton;
    eng::Ref<eng::Image> m_iconImage;

    void Config(int levelForOverride, ProgressRewardManager::ResultCallback callback);
    virtual void ProgressFlowComplete(bool hasUnlocked);
    virtual void OnRewardVideoClicked();
    virtual void OnNoThanksPressed();
    void OnRewardVideoComplete() { AwardCosmetic(true); }
    void AwardCosmetic(bool rewardAd);
    /// Hands the caller its result (once) and closes.
    void CloseAndTryCallback(Result result);
    void SetUnlockID(const std::string& clientID) { m_unlockClientID = clientID; }
    static bool IsShowing() { return *s_isShowing; }

protected:
    void OnDestroy() override;

private:
    eng::Routine ShowNoThanksAfter(float seconds);
    eng::Routine ContinueAfter(float seconds);

    /// The caller's callback and whether it has had its result; shared with a pending advert, which may
    /// finish after the pop-up is gone and must still award what it was watched for.
    struct Resolution {
        ProgressRewardManager::ResultCallback callback;
        bool resolved = false;
        void Resolve(Result result);
    };
    static void Award(const std::string& clientID, bool rewardAd);

    std::string m_unlockClientID;
    std::shared_ptr<Resolution> m_levelCompleteCallback = std::make_shared<Resolution>();
    bool m_awaitingAdvert = false;
    static inline eng::Resettable<bool> s_isShowing{false};
};

}  // namespace kit
