#pragma once

#include "core/popups/PopUpBase.h"
#include "core/singletons/MonoSingleton.h"
#include "core/ui/UIAnimator.h"
#include "kit/cosmetics/CosmeticData.h"
#include "platform/scene/Event.h"
#include "platform/scene/Statics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kit {

class PopUpPrizeBox;

/// Hands out the prize-box keys and decides what the chests hold, from the prize-box settings.
class PrizeManager : public core::MonoSingleton<PrizeManager> {
public:
    static constexpr int NUMBER_OF_PRIZES = 9;
    static constexpr int KEYS_NEEDED_FOR_UNLOCK = 3;

    bool IsEnabled() const;
    /// A key every `giveKeyEveryX` levels (none when that is below 1), never on level 0.
    bool WillLevelGiveKey(int level) const;
    bool TryGiveKey(int level);
    int GetKeyCount() const;
    /// The coins of a prize-order place; past the end the last `repeatLastXPrizeOrder` entries repeat.
    int GetWrappedPrize(int index) const;
    int GetPrizeAmountScaled(int amount) const;
    std::array<int, NUMBER_OF_PRIZES> GetNextUnlocks() const;
    /// Opens the box with three keys; false (and the callback at once) otherwise, false alone while one shows.
    bool TryDoUnlockFlow(std::function<void()> callback);

protected:
    void Init() override {}
};

/// One chest of the box.
class PrizeBoxCell : public eng::Component {
public:
    // Authored.
    eng::Ref<core::UIAnimator> m_anim;
    eng::Ref<eng::Text> m_prizeAmount;
    eng::Ref<eng::Image> m_prizeImage;

    void Config(PopUpPrizeBox& parent) { m_parent = parent; }
    void OnPress();
    void Wiggle();
    bool IsOpen() const { return m_isOpen; }
    int PrizeValue() const { return m_prizeValue; }

private:
    eng::Ref<PopUpPrizeBox> m_parent;
    bool m_isOpen = false;
    int m_prizeValue = 0;
};

/// One key of the box.
class PrizeBoxKeyCell : public eng::Component {
public:
    eng::Ref<core::UIAnimator> m_anim;

    void UseKey() { Owner().SetActive(false); }
    void ShowKey() { Owner().SetActive(true); }
    void PlayRewardedAnim(std::function<void()> callback);
    void PlayLockedAnim();
    void PlayUnlockedAnim();
};

/// Nine closed chests and three keys: each key opens a chest holding coins or, once per box, the next
/// cosmetic; after the keys, up to two rewarded videos give three more. Coins and the cosmetic are granted
/// once, when the box closes.
class PopUpPrizeBox : public core::PopUpBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Popups/PopUpPrizeBox";
    static constexpr int NUMBER_OF_CELLS = 9;
    static constexpr int NUMBER_OF_KEYS = 3;
    static constexpr int MAX_CELLS_CAN_UNLOCK = 9;
    static constexpr int MAX_REWARD_VIDEOS = 2;
    static constexpr float TIME_BETWEEN_WIGGLES = 2.5f;
    static constexpr float CLOSE_DELAY = 2.0f;
    static constexpr const char* ANIM_DOUBLEBUTTON_INTRO = "DoubleButton-Intro";

    /// When a box has closed: whether a cosmetic was won, and the coins.
    using ClosedDelegate = eng::Event<bool, int64_t>;
    static inline ClosedDelegate PopUpClosed;

    // Authored.
    std::string m_cellTemplate, m_keyTemplate;
    eng::Ref<eng::Object> m_cellGrid, m_keyGrid;
    eng::Ref<eng::Object> m_moreKeys;
    eng::Ref<core::UIAnimator> m_moreKeysAnim;
    eng::Ref<eng::Object> m_closeButton;
    eng::Ref<eng::Image> m_bestUnlock;
    eng::Ref<eng::Object> m_bestFallback;

    void Config(std::array<int, NUMBER_OF_CELLS> unlocks);
    void OpenBox();
    void OpenAnimFinished() { --m_cellsWaitingToOpenFinish; }
    /// The prize of the next chest opened: coins, or -1 for the cosmetic.
    int GetNextUnlockValue();
    int GetCosmeticUnlockIndex() const;
    CosmeticRef GetBestUnlock() const;
    void TrySetBestUnlock();
    void OnMoreKeysPressed();
    void OnAdSuccess();
    void OnAdFailed();
    void OnClosePrizePopUpPressed();
    void ShowMoreKeysButton();
    int GetNoThanksDelayTime() const;
    bool CanOpenMore() const { return m_keyIndex >= 0 && m_unlockIndex < MAX_CELLS_CAN_UNLOCK; }
    bool IsScreenResolved() const { return m_cellsWaitingToOpenFinish <= 0; }
    static bool IsShowing() { return *s_isShowing; }
    void SetUnlockID(const std::string& id) { m_clientIDOfUnlock = id; }
    void AddToPrizeMoney(int coins) { m_prizeMoney += coins; }
    bool AllowHardBackButtonPress() override { return false; }

    int PrizeMoney() const { return m_prizeMoney; }
    const std::string& CosmeticWon() const { return m_clientIDOfUnlock; }
    const std::vector<eng::Ref<PrizeBoxCell>>& Cells() const { return m_cells; }
    int KeysLeft() const { return m_keyIndex + 1; }
    int VideosWatched() const { return m_numberOfRewardVideosWatched; }

protected:
    void OnDestroy() override;

private:
    eng::Routine Wiggles();
    eng::Routine OfferMoreKeys();
    eng::Routine CloseWhenResolved();

    std::array<int, NUMBER_OF_CELLS> m_unlocks{};
    std::vector<eng::Ref<PrizeBoxCell>> m_cells;
    std::vector<eng::Ref<PrizeBoxKeyCell>> m_keys;
    int m_unlockIndex = 0;
    int m_keyIndex = 2;
    int m_numberOfRewardVideosWatched = 0;
    std::string m_clientIDOfUnlock;
    int m_prizeMoney = 0;
    int m_cellsWaitingToOpenFinish = 0;
    int m_attempts = 1;
    bool m_forceCosmeticApplied = false;
    bool m_closed = false;
    bool m_awaitingAdvert = false;
    eng::RoutineHandle m_waiting;
    static inline eng::Resettable<bool> s_isShowing{false};
};

}  // namespace kit
