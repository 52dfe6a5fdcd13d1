/*
 * Freezes time when the button is pressed and asks for a rewarded advert. The advert's callbacks
 * switch turbo on or report the failure, but leave time alone; pressing the blocker resumes it and
 * settles whether the button stays. A second component swaps in the next cosmetic's foam sprite
 * once, on its first frame.
 */
#include "game/hud/TurboButton.h"
#include "game/race/GameServices.h"

#include "core/facade/Vantrel.h"
#include "game/hooks/AdLocations.h"
#include "game/hooks/BucketGameplay.h"
#include "game/hud/ProjectAnalyticsHandler.h"
#include "game/race/GameManager.h"
#include "game/race/GameplayEvents.h"
#include "game/race/Singletons.h"
#include "game/runner/ProjectCosmeticData.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"

void TurboButton::OnFirstFrame() {
    const GameManager* game = GameManager::Existing();
    if (game && game->FTUEActive()) Owner().SetActive(false);
    if (m_blocker) m_blocker->SetActive(false);
}

void TurboButton::OnFrame() {
    // Sets the zero scale again each frame, so a change made elsewhere during the advert does not
    // last.
    if (m_adActive) eng::Time::SetScale(0);
}

void TurboButton::OnPress() {
    eng::Time::SetScale(0);
    if (m_blocker) m_blocker->SetActive(true);
    // Set before the advert is requested, so the pause already holds whenever a callback arrives.
    // Both callbacks capture this, so the component must outlive the request.
    m_adActive = true;
    GameServices::ShowRewardAd(AdLocations::Reward::TURBO_BUTTON, [this] { Rewarded(); }, [this] { Failed(); });
}

void TurboButton::Rewarded() {
    GameplayEvents::SendTurboActivatedEvent();
    ProjectAnalyticsHandler::UseTurbo();
    ProjectAnalyticsHandler::SendTurboGameItemEvent(true);
    Vantrel::SetBool(BucketGameplay::TURBO_ACTIVE, true);
    m_rewarded = true;
}

void TurboButton::Failed() {
    ProjectAnalyticsHandler::SendTurboGameItemEvent(false);
    m_rewarded = false;
}

void TurboButton::OnBlockerPressed() {
    eng::Time::SetScale(1);
    m_adActive = false;
    if (m_blocker) m_blocker->SetActive(false);
    // A reward hides the button; after a failure it stays for another try.
    Owner().SetActive(!m_rewarded);
}

void ProgressItemFoamDisplayer::OnFirstFrame() {
    eng::Image* image = m_foamImage.Get();
    auto* cosmetics = IfExists<kit::CosmeticManager>();
    if (!image || !cosmetics) return;
    // With every cosmetic unlocked there is no next one: the picture stays as it is.
    if (const auto* next = ProjectCosmeticData::From(cosmetics->GetNextUnlock(false).get()))
        image->m_sprite = next->foamEffectUiSprite;
}
