/*
 * Runs the prize box from earning keys to paying out. PrizeManager keeps keys and progress in
 * saved integers and opens the popup once enough keys are held, handing it the next prize amounts.
 * Pressing a cell draws the next prize and spends a key; when the keys run out, the popup offers
 * more for a rewarded advert or, after the last allowed one, closes itself. Money and a cosmetic
 * are only noted while the popup is open. Closing it pays them out and advances the saved counters
 * that the next box starts from.
 */
#include "kit/prizes/PrizeBox.h"

#include "core/facade/Vantrel.h"
#include "kit/bank/SimpleBank.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "kit/cosmetics/PopUpCosmeticUnlock.h"
#include "kit/save/BucketGameplaySubmodule.h"
#include "kit/services/KitServices.h"
#include "kit/utils/KitSettings.h"
#include "platform/math/Math.h"
#include "platform/math/Random.h"
#include "platform/scene/Scene.h"
#include "settings/records/GameplaySettingsRecords.h"

#include <algorithm>

namespace kit {

using Keys = BucketGameplaySubmodule;

namespace {

std::shared_ptr<const settings::PrizeBoxSettings> Settings() { return KitSettings::PrizeBox(); }

// An index past the end of a list steps back by `repeat` until it lies inside, so the last `repeat` entries
// repeat; a repeat below 1 still steps by one, so the walk always ends.
int Wrapped(int index, int size, int repeat) {
    if (size <= 0) return -1;
    if (index >= size) {
        // Computes the number of steps directly instead of looping. With size 5 and repeat 2,
        // index 7 needs (7 - 5) / 2 + 1 = 2 steps and lands on 3.
        int step = std::max(repeat, 1);
        index -= ((index - size) / step + 1) * step;
    }
    // A repeat larger than the list can step below zero: size 3, repeat 5 and index 3 give -2,
    // which becomes 0.
    return std::max(index, 0);
}

}  // namespace

bool PrizeManager::IsEnabled() const {
    auto s = Settings();
    return s && s->enabled;
}

bool PrizeManager::WillLevelGiveKey(int level) const {
    auto s = Settings();
    // Level 0 is excluded explicitly because it divides evenly by everything, and the check for at
    // least 1 prevents a modulo by zero. With giveKeyEveryX at 3, levels 3, 6 and 9 give a key.
    return IsEnabled() && level != 0 && s->giveKeyEveryX >= 1 && level % s->giveKeyEveryX == 0;
}

bool PrizeManager::TryGiveKey(int level) {
    if (!WillLevelGiveKey(level)) return false;
    Vantrel::IncrementAndSetInt(Keys::PRIZE_BOX_KEYS, {}, 1);
    return true;
}

int PrizeManager::GetKeyCount() const { return Vantrel::GetInt(Keys::PRIZE_BOX_KEYS, 0); }

int PrizeManager::GetPrizeAmountScaled(int amount) const {
    auto s = Settings();
    float scalar = s ? s->prizeOrderScalar : 1.0f;
    // One is added so that the first visit, stored as 0, does not wipe out the prize. With a
    // scalar of 1.5, two stored visits and an amount of 10, the result is 1.5 * 3 * 10 = 45. Exact
    // halves round to the even number.
    float visits = float(Vantrel::GetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN, 0) + 1);
    return int(eng::RoundHalfEven(scalar * visits * float(amount)));
}

int PrizeManager::GetWrappedPrize(int index) const {
    auto s = Settings();
    if (!s || !s->prizeOrder || s->prizeOrder->empty()) return 0;
    int at = Wrapped(index, int(s->prizeOrder->size()), s->repeatLastXPrizeOrder);
    return GetPrizeAmountScaled((*s->prizeOrder)[size_t(at)]);
}

std::array<int, PrizeManager::NUMBER_OF_PRIZES> PrizeManager::GetNextUnlocks() const {
    std::array<int, NUMBER_OF_PRIZES> prizes{};
    // Only looks ahead. The saved index moves when the popup closes, and then only by the number
    // of cells that were opened.
    int start = Vantrel::GetInt(Keys::PRIZE_BOX_CURRENT_INDEX, 0);
    for (int i = 0; i < NUMBER_OF_PRIZES; ++i) prizes[size_t(i)] = GetWrappedPrize(start + i);
    return prizes;
}

// Returns true only when a popup was really created, in which case the callback is handed to it.
// With too few keys, the feature disabled or a failed creation, the callback runs at once. While a
// box is already showing, it is not called.
bool PrizeManager::TryDoUnlockFlow(std::function<void()> callback) {
    if (PopUpPrizeBox::IsShowing()) return false;
    if (IsEnabled() && GetKeyCount() >= KEYS_NEEDED_FOR_UNLOCK) {
        if (auto* box = core::PopUpBase::ShowPopup<PopUpPrizeBox>(PopUpPrizeBox::TEMPLATE_PATH, callback)) {
            box->Config(GetNextUnlocks());
            return true;
        }
    }
    if (callback) callback();
    return false;
}

void PrizeBoxCell::OnPress() {
    PopUpPrizeBox* box = m_parent.Get();
    if (!box || m_isOpen || !box->CanOpenMore() || box->IsClosing()) return;
    m_isOpen = true;
    // The prize is drawn at the moment of the press, so prizes follow the order of opening and not
    // the position of the cell.
    m_prizeValue = box->GetNextUnlockValue();
    eng::Ref<PopUpPrizeBox> parent = m_parent;
    auto finished = [parent] {
        if (PopUpPrizeBox* p = parent.Get()) p->OpenAnimFinished();
    };
    core::UIAnimator* anim = m_anim.Get();
    // Has to come before the animation starts: OpenBox counts this cell as still opening, and
    // finished runs immediately when there is no animation to play.
    box->OpenBox();
    // A negative value is GetNextUnlockValue's sign for a cosmetic. The cell only records its ID
    // on the box; the unlock itself happens when the popup closes.
    if (m_prizeValue < 0) {
        CosmeticRef cosmetic = box->GetBestUnlock();
        if (cosmetic) box->SetUnlockID(cosmetic->clientID);
        if (!anim || !anim->PlayAnimation("PrizeChestCell-TopPrizeOpen", finished)) finished();
        if (eng::Image* image = m_prizeImage.Get(); image && cosmetic) {
            image->m_sprite = cosmetic->displayImage;
            image->Owner().SetActive(true);
        }
        if (auto* popup = core::PopUpBase::ShowPopup<PopUpCosmeticUnlock>(PopUpCosmeticUnlock::TEMPLATE_PATH))
            popup->Config(cosmetic, nullptr, true, false);
        KitServices::PlaySound("PrizeBoxTopReward");
    } else {
        if (!anim || !anim->PlayAnimation("PrizeChestCell-ChestOpen", finished)) finished();
        if (eng::Text* amount = m_prizeAmount.Get()) {
            amount->SetText(std::to_string(m_prizeValue));
            amount->Owner().SetActive(true);
        }
        // Adds to the box's running total; the bank receives the sum in a single payment on
        // closing.
        box->AddToPrizeMoney(m_prizeValue);
        KitServices::PlaySound("PrizeBoxCoins");
    }
}

void PrizeBoxCell::Wiggle() {
    if (m_isOpen) return;
    if (core::UIAnimator* anim = m_anim.Get()) {
        // The shake can end after the animator is gone, so the follow-up goes through a reference
        // that is tested first.
        eng::Ref<core::UIAnimator> ref(anim);
        anim->PlayAnimation("PrizeChestCell-IdleShake", [ref] {
            if (core::UIAnimator* a = ref.Get()) a->PlayAnimation("PrizeChestCell-Default");
        });
    }
}

void PrizeBoxKeyCell::PlayRewardedAnim(std::function<void()> callback) {
    auto done = [callback] {
        KitServices::PlaySound("PrizeBoxKeyUnlocked");
        if (callback) callback();
    };
    core::UIAnimator* anim = m_anim.Get();
    // Without an animation the sound and the callback still happen, so a caller waiting for the
    // callback is not left hanging.
    if (!anim || !anim->PlayAnimation("PrizeChest-KeyAwarded", done)) done();
}
void PrizeBoxKeyCell::PlayLockedAnim() {
    if (core::UIAnimator* anim = m_anim.Get()) anim->PlayAnimation("PrizeChest-KeyLocked");
}
void PrizeBoxKeyCell::PlayUnlockedAnim() {
    if (core::UIAnimator* anim = m_anim.Get()) anim->PlayAnimation("PrizeChest-KeyUnlocked");
}

void PopUpPrizeBox::Config(std::array<int, NUMBER_OF_CELLS> unlocks) {
    m_unlocks = unlocks;
    if (eng::Object* o = m_moreKeys.Get()) o->SetActive(false);
    if (eng::Object* o = m_closeButton.Get()) o->SetActive(false);
    TrySetBestUnlock();
    eng::Object* cells = m_cellGrid.Get();
    eng::Object* keys = m_keyGrid.Get();
    // A missing grid skips its loop, and an instance without the expected component is not listed,
    // so m_cells and m_keys may hold fewer entries than the constants say.
    for (int i = 0; i < NUMBER_OF_CELLS && cells; ++i)
        if (eng::Object* o = eng::Templates::Instantiate(m_cellTemplate, cells))
            if (PrizeBoxCell* cell = o->Get<PrizeBoxCell>()) {
                cell->Config(*this);
                m_cells.emplace_back(cell);
            }
    for (int i = 0; i < NUMBER_OF_KEYS && keys; ++i)
        if (eng::Object* o = eng::Templates::Instantiate(m_keyTemplate, keys))
            if (PrizeBoxKeyCell* key = o->Get<PrizeBoxKeyCell>()) m_keys.emplace_back(key);
    *s_isShowing = true;
    StartRoutine(Wiggles());
}

CosmeticRef PopUpPrizeBox::GetBestUnlock() const {
    CosmeticManager* cosmetics = CosmeticManager::Instance();
    return cosmetics ? cosmetics->GetNextUnlock(true) : nullptr;
}

void PopUpPrizeBox::TrySetBestUnlock() {
    CosmeticRef best = GetBestUnlock();
    if (eng::Image* image = m_bestUnlock.Get()) {
        image->Owner().SetActive(best != nullptr);
        if (best) image->m_sprite = best->displayImage;
    }
    if (eng::Object* fallback = m_bestFallback.Get()) fallback->SetActive(best == nullptr);
}

eng::Routine PopUpPrizeBox::Wiggles() {
    for (;;) {
        // Waiting comes first in the loop, so an empty cell list cannot make it spin. The loop has
        // no end of its own; OnDestroy stops it. If the chosen cell is already open, that round
        // shows no wiggle.
        co_await eng::Seconds(TIME_BETWEEN_WIGGLES);
        if (m_cells.empty()) continue;
        if (PrizeBoxCell* cell = m_cells[size_t(eng::Random::Shared().Range(0, int(m_cells.size())))].Get())
            cell->Wiggle();
    }
}

// Gives the opening number at which this visit's cosmetic is due, or -1 when no order is
// configured. With an order of 4, 2, 6 and one stored visit, the result is 2.
int PopUpPrizeBox::GetCosmeticUnlockIndex() const {
    auto s = Settings();
    if (!s || !s->cosmeticUnlockOrder || s->cosmeticUnlockOrder->empty()) return -1;
    int visits = Vantrel::GetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN, 0);
    int at = Wrapped(visits, int(s->cosmeticUnlockOrder->size()), s->repeatLastCosmeticUnlockOrder);
    return (*s->cosmeticUnlockOrder)[size_t(at)];
}

int PopUpPrizeBox::GetNextUnlockValue() {
    auto s = Settings();
    // Advances for cosmetics too, so a cosmetic takes the place of that opening's money prize
    // instead of delaying it.
    const int opening = m_unlockIndex++;
    CosmeticManager* cosmetics = CosmeticManager::Instance();
    const bool all = !cosmetics || cosmetics->HasUnlockedAllItemsInCosmeticOrder();
    const int c = Vantrel::GetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 0);
    const int forceAfter = s ? s->forceCosmeticAfterX : 0;
    // At most one cosmetic comes out of a box.
    if (GetBestUnlock() && !all && !m_forceCosmeticApplied && m_clientIDOfUnlock.empty() &&
        (opening == GetCosmeticUnlockIndex() || c >= forceAfter)) {
        // Once enough visits have passed without a cosmetic, the next opening gives one whatever
        // the configured order says: with forceAfter at 3 and a count of 3, that is the first one.
        // The flag stops the same condition from holding again for the following cells.
        if (c >= forceAfter) m_forceCosmeticApplied = true;
        return -1;
    }
    // Openings beyond the prepared prizes pay 0 instead of reading past the array.
    return opening < NUMBER_OF_CELLS ? m_unlocks[size_t(opening)] : 0;
}

void PopUpPrizeBox::OpenBox() {
    ++m_cellsWaitingToOpenFinish;
    if (m_keyIndex >= 0 && size_t(m_keyIndex) < m_keys.size())
        if (PrizeBoxKeyCell* key = m_keys[size_t(m_keyIndex)].Get()) key->UseKey();
    // Keys are spent from the highest index down, so the index falls below zero exactly when the
    // last one is used.
    --m_keyIndex;
    if (m_keyIndex >= 0) return;
    // Stops an earlier waiting routine so that an offer and an automatic close do not run side by
    // side.
    StopRoutine(m_waiting);
    if (m_numberOfRewardVideosWatched < MAX_REWARD_VIDEOS) {
        if (eng::Object* o = m_closeButton.Get()) o->SetActive(false);
        m_waiting = StartRoutine(OfferMoreKeys());
    } else {
        m_waiting = StartRoutine(CloseWhenResolved());
    }
}

eng::Routine PopUpPrizeBox::OfferMoreKeys() {
    while (!IsScreenResolved()) co_await eng::NextFrame();
    // The offer appears first and the close button follows after the delay.
    ShowMoreKeysButton();
    co_await eng::Seconds(GetNoThanksDelayTime());
    if (eng::Object* o = m_closeButton.Get()) o->SetActive(true);
}

eng::Routine PopUpPrizeBox::CloseWhenResolved() {
    while (!IsScreenResolved()) co_await eng::NextFrame();
    co_await eng::Seconds(CLOSE_DELAY);
    OnClosePrizePopUpPressed();
}

void PopUpPrizeBox::ShowMoreKeysButton() {
    if (eng::Object* o = m_moreKeys.Get()) o->SetActive(true);
    KitServices::IncreaseRewardAdOfferedCount();
    if (core::UIAnimator* anim = m_moreKeysAnim.Get()) anim->PlayAnimation(ANIM_DOUBLEBUTTON_INTRO);
}

int PopUpPrizeBox::GetNoThanksDelayTime() const {
    auto s = Settings();
    // The setting is divided by 1000 and the fraction is dropped, so 2500 gives a wait of 2
    // seconds.
    return s ? int(s->timeBeforeNoThanksAppears / 1000) : 0;
}

void PopUpPrizeBox::OnMoreKeysPressed() {
    if (m_closed || m_awaitingAdvert) return;
    // Set before the advert is requested, so further presses are ignored until OnAdSuccess or
    // OnAdFailed clears it.
    m_awaitingAdvert = true;
    auto s = Settings();
    eng::Ref<PopUpPrizeBox> self(this);
    KitServices::ShowRewardAd(
        s ? s->adLocation : std::string(),
        [self] {
            if (PopUpPrizeBox* box = self.Get()) box->OnAdSuccess();
        },
        [self] {
            if (PopUpPrizeBox* box = self.Get()) box->OnAdFailed();
        });
    if (eng::Object* o = m_closeButton.Get()) o->SetActive(true);
}

void PopUpPrizeBox::OnAdSuccess() {
    m_awaitingAdvert = false;
    // A reward that arrives after closing must not refill the keys, since the payout has already
    // been made.
    if (m_closed) return;
    ++m_attempts;
    ++m_numberOfRewardVideosWatched;
    // OfferMoreKeys may still be in its delay and would otherwise bring the close button back
    // after it is hidden here.
    StopRoutine(m_waiting);
    if (eng::Object* o = m_moreKeys.Get()) o->SetActive(false);
    if (eng::Object* o = m_closeButton.Get()) o->SetActive(false);
    m_keyIndex = NUMBER_OF_KEYS - 1;
    for (auto& ref : m_keys)
        if (PrizeBoxKeyCell* key = ref.Get()) key->ShowKey();
}

// Leaves the offer visible and clears the waiting flag, so the player can try again or close.
void PopUpPrizeBox::OnAdFailed() {
    m_awaitingAdvert = false;
    if (eng::Object* o = m_closeButton.Get()) o->SetActive(true);
}

void PopUpPrizeBox::OnClosePrizePopUpPressed() {
    // Granted once: a second press during the closing animation pays nothing more.
    if (m_closed) return;
    m_closed = true;
    // Moves on by the number of cells opened: a saved index of 9 and 6 openings make the next box
    // start at 15.
    Vantrel::IncrementAndSetInt(Keys::PRIZE_BOX_CURRENT_INDEX, {}, m_unlockIndex);
    if (SimpleBank* bank = SimpleBank::Instance()) bank->AddMoney(m_prizeMoney, "prize_box");
    if (m_clientIDOfUnlock.empty()) {
        // Counts visits in a row without a cosmetic. Receiving one sets the count back to 0, which
        // restarts the wait for a forced cosmetic.
        Vantrel::IncrementAndSetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, {}, 1);
    } else {
        Vantrel::SetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 0);
        if (CosmeticManager* cosmetics = CosmeticManager::Instance())
            cosmetics->UnlockItemWithClientID(m_clientIDOfUnlock, true);
    }
    // Raised only now, so every prize in this visit was scaled with the same count. The next visit
    // scales higher and reads the next entry of the cosmetic order.
    Vantrel::IncrementAndSetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN, {}, 1);
    // Sets the count to zero instead of subtracting the price, so surplus keys do not carry over.
    Vantrel::SetInt(Keys::PRIZE_BOX_KEYS, 0);
    Close();
}

void PopUpPrizeBox::OnDestroy() {
    // Routines stop before the rest is torn down, and clearing the showing flag lets
    // TryDoUnlockFlow open another box. Listeners learn whether a cosmetic was drawn and how much
    // money the box held.
    StopAllRoutines();
    *s_isShowing = false;
    PopUpClosed.Raise(!m_clientIDOfUnlock.empty(), int64_t(m_prizeMoney));
    core::PopUpBase::OnDestroy();
}

}  // namespace kit
