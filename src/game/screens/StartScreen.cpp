/*
 * Runs the home screen: the first frame asks for the offer, the rating prompt and the banner, and
 * StartGame swaps in the game screen before it starts the race.
 */
#include "game/screens/StartScreen.h"
#include "game/race/GameServices.h"

#include "core/facade/Vantrel.h"
#include "game/race/GameManager.h"
#include "game/screens/GameScreenManager.h"
#include "kit/progress/GameProgressManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

void StartScreen::OnFirstFrame() {
    GameServices::TryToShowSpecialOfferAtLocation("home");
    GameServices::ShowRateUs();
    GameServices::EnableBannerAds(true);
    // Levels count from 0 inside the game, so index 0 reads "LEVEL 1".
    if (m_levelText) m_levelText->SetText(fmt::format("LEVEL {}", kit::GameProgressManager::CurrentLevel() + 1));
    m_started = false;
}

void StartScreen::StartGame() {
    // A tap refused by CheckCanPlay leaves m_started false and can be repeated; after an accepted
    // one, further taps do nothing.
    if (!GameServices::CheckCanPlay() || m_started) return;
    m_started = true;
    GameScreenManager::ReplaceScreen(GameScreenManager::GAME_SCREEN, false);
    if (GameManager* game = GameManager::Existing()) game->StartGame();
}

bool StartScreen::IsTouchOverUI() const { return eng::EventSystem::Selected() != nullptr; }

void GameOverScreen::ResetGame() { GameScreenManager::ReplaceScreen(GameScreenManager::START_SCREEN, false); }
