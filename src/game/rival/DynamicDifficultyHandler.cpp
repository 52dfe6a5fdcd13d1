/*
 * Sets the two inputs to the rival's playback speed: a difficulty kept in Vantrel and a band
 * worked out each frame from the gap in z. Every read and write of the difficulty goes through the
 * same clamp. The band runs only from the end of the countdown, which fetches both racers from the
 * level, until the finish line or a restart clears the tracking flag. Its two distances come from
 * tuning on the first frame.
 */
#include "game/rival/DynamicDifficultyHandler.h"

#include "core/facade/Vantrel.h"
#include "game/hooks/BucketGameplay.h"
#include "game/level/Level.h"
#include "game/race/GameplayEvents.h"
#include "game/race/Tuning.h"
#include "game/rival/CharacterAI.h"
#include "game/runner/CharacterPlayer.h"

#include <algorithm>

void DynamicDifficultyHandler::Init() {
    GameplayEvents::CountdownFinishedEvent.Add(this, &DynamicDifficultyHandler::GameplayEvents_CountdownFinishedEvent);
    GameplayEvents::FinishLineEvent.Add(this, &DynamicDifficultyHandler::GameplayEvents_FinishLineEvent);
    GameplayEvents::RestartedGame.Add(this, &DynamicDifficultyHandler::GameplayEvents_RestartedGame);
}

void DynamicDifficultyHandler::OnDestroy() {
    MonoSingleton::OnDestroy();
    GameplayEvents::CountdownFinishedEvent.Remove(this,
                                                  &DynamicDifficultyHandler::GameplayEvents_CountdownFinishedEvent);
    GameplayEvents::FinishLineEvent.Remove(this, &DynamicDifficultyHandler::GameplayEvents_FinishLineEvent);
    GameplayEvents::RestartedGame.Remove(this, &DynamicDifficultyHandler::GameplayEvents_RestartedGame);
}

float DynamicDifficultyHandler::GetCurrentDynamicDiffValue() const {
    const auto* s = Tuning::Difficulty();
    if (!s) return 1;
    const float value = Vantrel::GetFloat(BucketGameplay::DYNAMIC_DIFF_VALUE, s->aiPlaybackSpeedDefault);
    // std::clamp needs its low bound not to exceed the high one, so the maximum is raised to at
    // least the minimum: a minimum of 0.8 with a maximum of 0.5 gives 0.8.
    return std::clamp(value, s->aiPlaybackSpeedMin, std::max(s->aiPlaybackSpeedMin, s->aiPlaybackSpeedMax));
}

void DynamicDifficultyHandler::AdjustDynamicDifficulty(bool playerWon) {
    const auto* s = Tuning::Difficulty();
    if (!s) return;
    float value = GetCurrentDynamicDiffValue() + (playerWon ? s->aiPlaybackSpeedIncrease : -s->aiPlaybackSpeedDecrease);
    value = std::clamp(value, s->aiPlaybackSpeedMin, std::max(s->aiPlaybackSpeedMin, s->aiPlaybackSpeedMax));
    Vantrel::SetFloat(BucketGameplay::DYNAMIC_DIFF_VALUE, value);
    Vantrel::Save();
}

bool DynamicDifficultyHandler::IsAiInFront() const {
    const Level* level = Level::Instance();
    const CharacterPlayer* player = level ? level->GetPlayer() : nullptr;
    const CharacterAI* ai = level ? level->GetAI() : nullptr;
    return player && ai && ai->Owner().Position().z - player->Owner().Position().z > 0;
}

void DynamicDifficultyHandler::SetupRubberBandingDistances() {
    const auto* s = Tuning::RubberBanding();
    // The floor keeps both distances usable as divisors in RubberBand, also when tuning is missing
    // or holds zero.
    m_rubberBandingForwardDist = std::max(s ? s->rubberBandingTooFarAheadDistance : 0, MIN_RUBBER_BAND_DISTANCE);
    m_rubberBandingBehindDist = std::max(s ? s->rubberBandingTooFarBehindDistance : 0, MIN_RUBBER_BAND_DISTANCE);
}

float DynamicDifficultyHandler::RubberBand(float d, float forwardDistance, float behindDistance) {
    // With a forward distance of 20, a rival 5 ahead gets -0.25. With 20 behind, one 30 back
    // reaches 1.5 and is capped at 1. Level racers get 0.
    if (d > 0) return -std::min(d / forwardDistance, MAX_BOOST);
    return std::min(-d / behindDistance, MAX_BOOST);
}

void DynamicDifficultyHandler::GameplayEvents_CountdownFinishedEvent() {
    const Level* level = Level::Instance();
    m_player = level ? level->GetPlayer() : nullptr;
    m_ai = level ? level->GetAI() : nullptr;
    m_canTrackProgress = m_ai.Get() != nullptr;
}

void DynamicDifficultyHandler::OnFrame() {
    CharacterAI* ai = m_ai.Get();
    const CharacterPlayer* player = m_player.Get();
    if (!m_canTrackProgress || !ai || !player) return;
    const float d = ai->Owner().Position().z - player->Owner().Position().z;
    m_rubberBandType = d > 0 ? RubberBandType::SLOW : RubberBandType::BOOST;
    ai->ApplyRubberBanding(RubberBand(d, m_rubberBandingForwardDist, m_rubberBandingBehindDist));
}
