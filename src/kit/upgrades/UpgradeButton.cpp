/*
 * Drives one upgrade's button from the bank balance, stored counters and the upgrade manager's
 * settings. The first frame fills in name and order and may turn the button into a video offer;
 * after that UpdateUI redraws it on balance changes, purchases and advert results. The cost type
 * decides whether a press takes coins or shows an advert, and only a watched advert sets it back
 * to coins. The stored counters of affordable and unaffordable visits decide when the hint arrow
 * and the video offer appear.
 */
#include "kit/upgrades/UpgradeButton.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Vantrel.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/UIAnimator.h"
#include "core/utils/TextFormat.h"
#include "game/race/GameplayEvents.h"
#include "kit/bank/SimpleBank.h"
#include "kit/save/BucketGameplaySubmodule.h"
#include "kit/services/KitServices.h"
#include "kit/upgrades/UpgradeManager.h"
#include "platform/math/Random.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace kit {

using Keys = BucketGameplaySubmodule;

namespace {
// Dereferences the manager without a check, so callers need Registered() to hold or must otherwise
// know that the manager exists.
UpgradeManager& Upgrades() { return *UpgradeManager::Instance(); }
}  // namespace

void UpgradeButton::OnCreate() {
    // These two events are static and outlive the button, so each Add here needs its Remove in
    // OnDestroy.
    SimpleBank::MoneyValueChanged.Add(this, &UpgradeButton::Bank_MoneyValueChanged);
    GameplayEvents::GameStarted.Add(this, &UpgradeButton::GameplayEvents_GameStarted);
    if (eng::Button* b = m_button.Get()) b->m_onClick.Add(this, &UpgradeButton::OnPressed);
}

void UpgradeButton::OnDestroy() {
    SimpleBank::MoneyValueChanged.Remove(this, &UpgradeButton::Bank_MoneyValueChanged);
    GameplayEvents::GameStarted.Remove(this, &UpgradeButton::GameplayEvents_GameStarted);
}

void UpgradeButton::OnEnable() {
    // An enable before the first frame is skipped, because the level text may still be an
    // untranslated key until OnFirstFrame has run.
    if (m_started) UpdateUI();
}

bool UpgradeButton::Registered() const {
    UpgradeManager* m = UpgradeManager::Instance();
    return m && m->IsRegistered(m_type);
}

int64_t UpgradeButton::Balance() const {
    SimpleBank* bank = SimpleBank::Instance();
    // Without a bank the balance counts as 0.
    return bank ? bank->Money() : 0;
}

void UpgradeButton::OnFirstFrame() {
    m_started = true;
    // An upgrade the settings did not register has nothing to show or sell.
    if (!Registered()) {
        SetPressable(false);
        return;
    }
    if (eng::Text* name = m_name.Get()) name->SetText(Upgrades().GetName(m_type));
    SetOrder();
    // Overwrites the key with its translation, so this must run only once per button; a second
    // pass would look up the translated text as a key.
    if (Upgrades().Localised()) m_levelString = KitServices::Localised(m_levelString);
    if (Balance() >= m_upgradeCost) Vantrel::IncrementAndSetInt(Keys::UPGRADE_AFFORD_COUNT, m_type, 1);
    // Decided before UpdateUI, which leaves the pressable state and animation alone once the cost
    // type is VIDEO.
    if (!Upgrades().GetCostAdLocation(m_type).empty()) TrySetUpVideoReward();
    UpdateUI();
}

void UpgradeButton::SetOrder() {
    int order = Upgrades().GetOrder(m_type);
    if (order >= 0) Owner().SetSiblingIndex(size_t(order));
}

void UpgradeButton::TrySetUpVideoReward() {
    core::Zudorova::CoreAccess* access = core::Zudorova::Core();
    core::UseStatsManager* stats = access ? access->GetUseStats() : nullptr;
    // Without statistics the count is 0, so an offer can only follow when the required number of
    // games is 0 or less.
    int played = stats ? stats->GetNumberOfPlaysThisBoot() : 0;
    if (played < Upgrades().GetGamesPlayedThisBootForVideoReward(m_type)) return;
    // The cap is tested first: an upgrade at its cap is never offered, and nothing counts towards it.
    if (IsAtLevelCap()) return;
    m_upgradeCost = Upgrades().GetCost(m_type);
    if (Balance() >= m_upgradeCost) {
        // Being able to pay breaks the run: the counter measures unaffordable visits since the
        // last affordable one or the last upgrade.
        Vantrel::SetInt(Keys::UPGRADE_UNAFFORD_COUNT, 0, m_type);
        return;
    }
    int n = Vantrel::IncrementAndSetInt(Keys::UPGRADE_UNAFFORD_COUNT, m_type, 1);
    int target = Upgrades().GetCantAffordVideoRewardTarget(m_type);
    // A negative target means never, and it needs its own test because any count would be at least
    // -1. With a target of 3 the offer is made once n reaches 3.
    if (target >= 0 && n >= target) OfferVideo();
}

void UpgradeButton::OfferVideo() {
    Play(ANIM_VIDEOREWARD);
    m_costType = CostType::VIDEO;
    // The button may have been disabled for lack of coins, which an advert doesn't need.
    SetPressable(true);
    KitServices::IncreaseRewardAdOfferedCount();
}

void UpgradeButton::UpdateUI() {
    if (!Registered()) return;
    UpgradeManager& m = Upgrades();
    const int level = m.GetLevel(m_type);
    // Refreshes the stored cost that CoinPurchase charges and SetToDefaultState compares, so it
    // has to be current before either uses it.
    m_upgradeCost = m.GetCost(m_type);
    std::string format = m_costValueFormat.empty() ? "#,##0" : m_costValueFormat;
    if (eng::Text* cost = m_cost.Get()) cost->SetText(m.GetCostFormatted(m_type, -1, format));
    if (eng::Text* value = m_value.Get()) value->SetText(m.GetValueFormatted(m_type));
    if (eng::Text* text = m_level.Get())
        text->SetText(core::TextFormat::Format(m_levelString, {core::TextFormat::Of(level + 1)}));

    const bool affordable = Balance() >= m_upgradeCost;
    if (m_FTUEUpgradeArrow) {
        if (IsAtLevelCap()) {
            EnableUpgradeHint(false);
        } else {
            int c = Vantrel::GetInt(Keys::UPGRADE_AFFORD_COUNT, 0, m_type);
            int t = m.GetAttemptsWhilstAvailableBeforeUpgradeHint(m_type);
            // Below the threshold, or without one, the arrow shows only for an affordable upgrade
            // that was never bought. Once the count reaches the threshold it also shows for one
            // bought before: with t = 3 and an earlier purchase, c = 2 hides it and c = 3 shows
            // it. During a video offer that second case leaves the arrow as it is.
            if (t == -1 || c < t || !affordable)
                EnableUpgradeHint(affordable && !Vantrel::GetBool(Keys::UPGRADE_PURCHASED, false, m_type));
            else if (m_costType != CostType::VIDEO)
                EnableUpgradeHint(true);
        }
    }
    // The cap wins over either cost type. Below it, a video offer is left untouched, so a change
    // in the balance can't disable it.
    if (IsAtLevelCap()) {
        SetMaxLevelVisual();
    } else if (m_costType == CostType::MONEY) {
        SetPressable(affordable);
        Play(affordable ? ANIM_DEFAULT : ANIM_DISABLED);
    }
}

void UpgradeButton::EnableUpgradeHint(bool on) {
    // The manager is told first, because the blocker below asks it whether all hints are active
    // and the answer should include this one.
    Upgrades().SetUpgradeHintActive(m_type, on);
    if (eng::Object* arrow = m_FTUEUpgradeArrow.Get()) arrow->SetActive(on);
    if (eng::Object* blocker = m_uiBlocker.Get(); blocker && Upgrades().GetForceUpdateOnHint(m_type))
        blocker->SetActive(Upgrades().AreAllHintsActive());
}

void UpgradeButton::SetMaxLevelVisual() {
    std::string max = KitServices::Localised("UpgradeButtons.Max");
    if (eng::Text* level = m_level.Get()) level->SetText(max);
    if (eng::Text* cost = m_cost.Get()) cost->SetText(max);
    SetPressable(false);
    Play(ANIM_MAX);
}

void UpgradeButton::OnPressed() {
    if (!Registered()) return;
    if (m_costType == CostType::VIDEO)
        VideoPurchase();
    else
        CoinPurchase();
}

void UpgradeButton::CoinPurchase() {
    // The cap is tested before any coin is taken.
    SimpleBank* bank = SimpleBank::Instance();
    if (IsAtLevelCap() || !bank || !bank->Purchase(m_upgradeCost)) {
        // A refusal only disables the button; below the cap, the next UpdateUI enables it again
        // once the balance covers the cost.
        SetPressable(false);
        return;
    }
    KitServices::PlaySound("Upgrade");
    // Restarts the count of visits with an affordable upgrade, so the hint has to reach its
    // threshold again.
    Vantrel::SetInt(Keys::UPGRADE_AFFORD_COUNT, 0, m_type);
    SpawnPressVFX();
    Upgrades().Upgrade(m_type, false);
    Vantrel::SetInt(Keys::UPGRADE_UNAFFORD_COUNT, 0, m_type);
    // Has to come before UpdateUI, which stops showing the first-purchase arrow once this flag is
    // set.
    if (!Vantrel::GetBool(Keys::UPGRADE_PURCHASED, false, m_type))
        Vantrel::SetBool(Keys::UPGRADE_PURCHASED, true, m_type);
    // Runs first so that SetToDefaultState below compares the balance with the next level's cost,
    // not the one just paid.
    UpdateUI();
    if (HasAnimations()) IsAtLevelCap() ? SetMaxLevelVisual() : SetToDefaultState();
    // A free upgrade is considered only when the next level exists and is out of reach. The chance
    // is rolled only after those tests and the upgrade's own switch have passed.
    if (!IsAtLevelCap() && bank->Money() < Upgrades().GetCost(m_type) &&
        Upgrades().GetFreeUpgradeAfterUpgrading(m_type) && RandomVideoRewardChance() &&
        !Upgrades().GetCostAdLocation(m_type).empty())
        OfferVideo();
}

bool UpgradeButton::RandomVideoRewardChance() const {
    // The chance is a percentage: 25 passes for rolls below 25, and 0 never passes.
    return eng::Random::Shared().Range(0, 100) < Upgrades().GetFreeUpgradeAfterUpgradingChance(m_type);
}

// An unregistered upgrade counts as not capped, and the first test keeps the manager from being
// used when there is none.
bool UpgradeButton::IsAtLevelCap() const { return Registered() && Upgrades().IsAtLevelCap(m_type); }

void UpgradeButton::VideoPurchase() {
    // Ignores further presses while an advert is pending; OnVideoSuccess and AdFailed both clear
    // the flag.
    if (m_awaitingAdvert) return;
    m_awaitingAdvert = true;
    // The level is the player's once the advert is watched, even if this screen has gone meanwhile.
    eng::Ref<UpgradeButton> self(this);
    // Copied into the callback, since the member can't be read once the button is gone.
    std::string type = m_type;
    KitServices::ShowRewardAd(
        Upgrades().GetCostAdLocation(m_type),
        [self, type] {
            if (UpgradeButton* button = self.Get()) {
                button->OnVideoSuccess();
            } else if (UpgradeManager* m = UpgradeManager::Instance()) {
                // Does what OnVideoSuccess does to the stored state, leaving out the visuals.
                Vantrel::SetInt(Keys::UPGRADE_UNAFFORD_COUNT, 0, type);
                m->Upgrade(type, true);
            }
        },
        [self] {
            if (UpgradeButton* button = self.Get()) button->AdFailed();
        });
}

void UpgradeButton::OnVideoSuccess() {
    m_awaitingAdvert = false;
    if (IsAtLevelCap()) return;
    Vantrel::SetInt(Keys::UPGRADE_UNAFFORD_COUNT, 0, m_type);
    Upgrades().Upgrade(m_type, true);
    // Has to change before UpdateUI, which would otherwise treat the button as a video offer and
    // not update its pressable state.
    m_costType = CostType::MONEY;
    UpdateUI();
    SetToDefaultState();
    SpawnPressVFX();
}

void UpgradeButton::AdFailed() {
    // The cost type stays VIDEO, so the player can press again for another try.
    m_awaitingAdvert = false;
    UpdateUI();
}

void UpgradeButton::Bank_MoneyValueChanged(int64_t) { UpdateUI(); }

void UpgradeButton::GameplayEvents_GameStarted() {
    // Starting a game with the offer unused clears the count, so a later offer needs the full
    // number of unaffordable visits again. With a persisting advert the count is kept.
    if (Registered() && !Upgrades().GetAdPersists(m_type) && m_costType == CostType::VIDEO)
        Vantrel::SetInt(Keys::UPGRADE_UNAFFORD_COUNT, 0, m_type);
}

void UpgradeButton::SpawnPressVFX() {
    if (m_onPressVFX.empty()) return;
    if (eng::Object* effect = eng::Templates::Instantiate(m_onPressVFX, &Owner())) {
        effect->SetActive(true);
        // The reference is passed as a parameter, not captured: parameters are copied into the
        // coroutine's frame, while captures live in the temporary lambda, which is gone by the
        // time the wait ends.
        StartRoutine([](eng::Ref<eng::Object> e) -> eng::Routine {
            co_await eng::Seconds(VFX_PRESS_SPAWN_TIME);
            // The effect may have been destroyed during the wait, for example together with this
            // button.
            if (eng::Object* o = e.Get()) eng::Object::Destroy(*o);
        }(eng::Ref<eng::Object>(effect)));
    }
}

// Relies on the stored cost, so UpdateUI should have run since the last level change.
void UpgradeButton::SetToDefaultState() { Play(Balance() < m_upgradeCost ? ANIM_DISABLED : ANIM_DEFAULT); }

void UpgradeButton::PlayPressAnim() {
    if (core::UIAnimator* a = m_uiAnimator.Get()) {
        // The callback may come after the button is gone, so it goes through a reference and
        // checks it.
        eng::Ref<UpgradeButton> self(this);
        a->PlayAnimation(ANIM_PRESS, [self] {
            if (UpgradeButton* b = self.Get()) b->SetToDefaultState();
        });
    }
}

void UpgradeButton::SetPressable(bool pressable) {
    if (eng::Button* b = m_button.Get()) b->m_interactable = pressable;
}

void UpgradeButton::Play(const char* animation) {
    if (core::UIAnimator* a = m_uiAnimator.Get()) a->PlayAnimation(animation);
}

}  // namespace kit
