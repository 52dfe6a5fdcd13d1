#pragma once

#include "core/singletons/MonoSingleton.h"
#include "platform/scene/Event.h"

#include <functional>
#include <string>

namespace kit {

/// Each won level moves the player a share of the way towards the next cosmetic; at 100 % it can be claimed.
/// Holds the rules (from the settings) and the saved percentages, and opens the progress-reward pop-up.
class ProgressRewardManager : public core::MonoSingleton<ProgressRewardManager> {
public:
    enum class Result : int32_t { AdRewardShown = 0, RewardRejected = 1, RewardInProgress = 2, PopupNotShown = 3 };
    using ResultCallback = std::function<void(Result)>;
    using BaiscDelegate = void (*)();
    using StringBoolDelegate = void (*)(const std::string&, bool);
    using StringDelegate = void (*)(const std::string&);

    static constexpr float TARGET_PERCENT = 100.0f;

    static inline eng::Event<> ItemFillStartedEvent;
    static inline eng::Event<const std::string&, bool> ItemFillEndedEvent;
    static inline eng::Event<const std::string&> ItemAtTargetPercent;

    /// False without the settings record.
    bool IsEnabled() const;
    float GetRewardProgressFromClientID(const std::string& clientID) const;
    void SetNewProgressForClientID(const std::string& clientID, float progress);
    /// The level's entry of the override table when it is 0 or more, else the default.
    int GetRewardIncreaseForLevel(int levelCompletionIndex) const;
    int GetDefaultReward() const;
    bool HasProgressedEnoughToUnlock(const std::string& clientID) const;
    void UserSkippedReward(const std::string& clientID) { SetNewProgressForClientID(clientID, 0); }
    /// Shows the pop-up when there is a cosmetic left to earn and the feature is on; the callback gets the
    /// pop-up's result when it closes. While one shows, nothing happens; in every other case the callback
    /// gets PopupNotShown at once, so the caller's flow always goes on.
    void TryDoUnlockFlow(int levelForOverride, ResultCallback callback);

    static void SendItemFillStartedEvent() { ItemFillStartedEvent.Raise(); }
    static void SendItemFillEndedEvent(const std::string& clientID, bool unlocked) {
        ItemFillEndedEvent.Raise(clientID, unlocked);
    }
    static void SendItemAtTargetPercent(const std::string& clientID) { ItemAtTargetPercent.Raise(clientID); }

protected:
    void Init() override {}
};

}  // namespace kit
