/*
 * Shows and hides the tutorial overlay in answer to the activate and deactivate events, and passes
 * the tutorial flag to the GameManager on creation.
 */
#include "game/tutorial/FTUE.h"

#include "core/ui/UIAnimator.h"
#include "game/race/GameManager.h"
#include "game/race/GameplayEvents.h"
#include "kit/progress/GameProgressManager.h"

void FTUE::OnCreate() {
    GameplayEvents::ActivateFTUE.Add(this, &FTUE::GameplayEvents_ActivateFTUE);
    GameplayEvents::DeactivateFTUE.Add(this, &FTUE::GameplayEvents_DeactivateFTUE);
    CheckFTUEEnabled();
}

void FTUE::OnDestroy() {
    // The events are static and outlast this component, so each Add in OnCreate has its Remove
    // here.
    GameplayEvents::ActivateFTUE.Remove(this, &FTUE::GameplayEvents_ActivateFTUE);
    GameplayEvents::DeactivateFTUE.Remove(this, &FTUE::GameplayEvents_DeactivateFTUE);
}

void FTUE::CheckFTUEEnabled() {
    // Only the first level, index 0, is a tutorial. The overlay stays hidden even there until
    // StartFTUE shows it.
    m_ftueActive = kit::GameProgressManager::CurrentLevel() == 0;
    if (m_animator) m_animator->PlayAnimation(ANIM_FTUE_IN);
    Overlay().SetActive(false);
    if (GameManager* game = GameManager::Existing()) game->SetFtueActive(m_ftueActive);
}

void FTUE::StartFTUE() {
    Overlay().SetActive(true);
    if (m_animator) m_animator->PlayAnimation(ANIM_FTUE_IN);
}
