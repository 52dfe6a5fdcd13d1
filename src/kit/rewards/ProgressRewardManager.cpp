/*
 * Stores progress towards each cosmetic under its client ID, works out how much a level adds, and
 * decides whether the reward pop-up opens. TryDoUnlockFlow is the entry point; the pop-up it opens
 * then calls back into the other methods to read, raise and test the saved percentage.
 */
#include "kit/rewards/ProgressRewardManager.h"

#include "core/facade/Vantrel.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "kit/rewards/PopUpProgressReward.h"
#include "kit/save/BucketGameplaySubmodule.h"
#include "kit/utils/KitSettings.h"
#include "settings/records/GameplaySettingsRecords.h"

namespace kit {

using Keys = BucketGameplaySubmodule;

bool ProgressRewardManager::IsEnabled() const {
    auto s = KitSettings::ProgressReward();
    return s && s->isEnabled;
}

float ProgressRewardManager::GetRewardProgressFromClientID(const std::string& clientID) const {
    return Vantrel::GetFloat(Keys::PROGRESS_REWARD_CURRENT_PERCENT, 0, clientID);
}

void ProgressRewardManager::SetNewProgressForClientID(const std::string& clientID, float progress) {
    Vantrel::SetFloat(Keys::PROGRESS_REWARD_CURRENT_PERCENT, progress, clientID);
}

int ProgressRewardManager::GetDefaultReward() const {
    auto s = KitSettings::ProgressReward();
    return s ? s->progressTowardsRewardDefault : 0;
}

// A table entry of 0 or more replaces the default, so 0 means no progress for that level. With a
// table of 10, -1, 25 and a default of 20, indexes 0 to 3 give 10, 20, 25, 20.
int ProgressRewardManager::GetRewardIncreaseForLevel(int index) const {
    auto s = KitSettings::ProgressReward();
    if (!s) return 0;
    const auto& table = s->progressTowardsRewardOverride;
    if (table && index >= 0 && size_t(index) < table->size() && (*table)[size_t(index)] >= 0)
        return (*table)[size_t(index)];
    return s->progressTowardsRewardDefault;
}

bool ProgressRewardManager::HasProgressedEnoughToUnlock(const std::string& clientID) const {
    return GetRewardProgressFromClientID(clientID) >= TARGET_PERCENT;
}

void ProgressRewardManager::TryDoUnlockFlow(int levelForOverride, ResultCallback callback) {
    CosmeticManager* cosmetics = CosmeticManager::Instance();
    if (cosmetics && !cosmetics->HasUnlockedAllItemsInCosmeticOrder()) {
        // Returns without calling the callback; the pop-up already open keeps its own.
        if (PopUpProgressReward::IsShowing()) return;
        if (IsEnabled() && cosmetics->GetNextUnlock(false)) {
            if (auto* popup = core::PopUpBase::ShowPopup<PopUpProgressReward>(PopUpProgressReward::TEMPLATE_PATH)) {
                // The callback is moved only once a pop-up exists, so it is still intact for the
                // fallback call below.
                popup->Config(levelForOverride, std::move(callback));
                return;
            }
        }
    }
    // Nothing to show (the order is complete, the feature is off, no cosmetic is left, or the pop-up could
    // not be shown): the caller still hears, so the player is never left waiting.
    if (callback) callback(Result::PopupNotShown);
}

}  // namespace kit
