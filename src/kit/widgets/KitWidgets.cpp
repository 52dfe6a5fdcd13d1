/*
 * Drives two widgets. The experience widget takes level and fill from ExperienceManager; an XP
 * event moves a target that the Bar routine follows tick by tick, while a level-up reloads texts
 * and bar at once. The cosmetic button asks CosmeticManager anew on each refresh but remembers the
 * active cosmetic for its label, so a press stores the new one before it calls UpdateVisuals.
 */
#include "kit/widgets/KitWidgets.h"

#include "core/utils/TextFormat.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "kit/experience/Experience.h"
#include "kit/services/KitServices.h"

#include <cmath>

namespace kit {

namespace {
bool NearlyEqual(float a, float b) { return std::abs(a - b) < 1e-6f; }
}  // namespace

void ExperienceWidget::OnCreate() {
    ExperienceManager::XPChanged.Add(this, &ExperienceWidget::ExperienceManager_XPChanged);
    ExperienceManager::LevelUp.Add(this, &ExperienceWidget::ExperienceManager_LevelUp);
    Init();
    StartRoutine(Bar());
}

void ExperienceWidget::OnDestroy() {
    ExperienceManager::XPChanged.Remove(this, &ExperienceWidget::ExperienceManager_XPChanged);
    ExperienceManager::LevelUp.Remove(this, &ExperienceWidget::ExperienceManager_LevelUp);
}

void ExperienceWidget::Init() {
    ExperienceManager* xp = ExperienceManager::Instance();
    // The texts run ahead of Level(): 3 is written as 4, with 5 as the next. Without a manager
    // they read 1 and 2 and the bar is empty.
    int level = xp ? xp->Level() : 0;
    auto line = [&](int shown) { return m_prefix + " " + std::to_string(shown) + " " + m_suffix; };
    if (eng::Text* t = m_levelText.Get()) t->SetText(line(level + 1));
    if (eng::Text* t = m_nextLevelText.Get()) t->SetText(line(level + 2));
    SetValue(xp ? xp->CurrentXPNormalized() : 0, false);
}

void ExperienceWidget::SetValue(float value, bool animate) {
    // An animated call first jumps to the old target and runs on from there; one with an unchanged
    // value leaves a run in progress alone.
    if (animate && !NearlyEqual(value, m_value))
        m_followValue = m_value;
    else if (!animate)
        m_followValue = value;
    m_value = value;
    if (eng::Image* bar = m_progressImage.Get()) bar->SetFillAmount(m_followValue);
}

eng::Routine ExperienceWidget::Bar() {
    for (;;) {
        float gap = m_value - m_followValue;
        // With a positive step, a negative gap also passes this test, so a falling value snaps
        // instead of running down.
        if (NearlyEqual(m_value, m_followValue) || gap < m_stepValue)
            m_followValue = m_value;
        else
            m_followValue += std::max(m_stepValue, gap / float(std::max(m_valueInterpSpeed, 1)));
        if (eng::Image* bar = m_progressImage.Get()) bar->SetFillAmount(m_followValue);
        co_await eng::Seconds(m_valueDelay);
    }
}

void CosmeticButton::OnFirstFrame() {
    if (CosmeticManager* cosmetics = CosmeticManager::Instance())
        m_activeCosmeticData = cosmetics->GetEquippedCosmetic();
    UpdateVisuals();
    CheckIsActive();
}

void CosmeticButton::CheckIsActive() {
    CosmeticManager* cosmetics = CosmeticManager::Instance();
    Owner().SetActive(cosmetics && cosmetics->NumberOfUnlocks() > MIN_NUM_UNLOCKS);
}

void CosmeticButton::UpdateVisuals() {
    CosmeticManager* cosmetics = CosmeticManager::Instance();
    if (!cosmetics) return;
    CosmeticRef shown = m_displayNextItem ? cosmetics->GetNextSkippableCosmetic() : cosmetics->GetEquippedCosmetic();
    if (eng::Image* icon = m_cosmeticIcon.Get(); icon && shown)
        icon->m_sprite = shown->buttonImage ? *shown->buttonImage : shown->displayImage;
    if (eng::Text* label = m_cosmeticLabel.Get(); label && m_activeCosmeticData)
        label->SetText(KitServices::Localised(m_activeCosmeticData->localKey));
    if (eng::Text* count = m_unlockNumDisplay.Get())
        count->SetText(core::TextFormat::Format("{0}/{1}", {core::TextFormat::Of(cosmetics->NumberOfUnlocks()),
                                                            core::TextFormat::Of(cosmetics->NumberOfCosmetics() + 1)}));
}

void CosmeticButton::OnCosmticButtonPressed() {
    CosmeticManager* cosmetics = CosmeticManager::Instance();
    if (!cosmetics) return;
    m_activeCosmeticData = cosmetics->GetNextSkippableCosmetic();
    // With no next cosmetic, nothing is equipped and the label keeps its last text.
    if (m_activeCosmeticData) cosmetics->EquipCosmetic(m_activeCosmeticData->clientID);
    UpdateVisuals();
}

}  // namespace kit
