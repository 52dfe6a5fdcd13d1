#pragma once

#include "core/singletons/MonoSingleton.h"

class Level;
class CharacterPlayer;
class CharacterAI;

/// How fast the rival's recorded run plays: a persisted difficulty that rises after each win and falls after
/// each loss, plus a rubber band on the gap between the racers that slows a rival ahead and hurries one
/// behind. The rival plays at their sum, never below 0.25.
class DynamicDifficultyHandler : public core::MonoSingleton<DynamicDifficultyHandler> {
public:
    enum class RubberBandType { BOOST = 0, SLOW = 1, NONE = 2 };

    static constexpr float MIN_RUBBER_BAND_DISTANCE = 0.1f;
    static constexpr float MAX_BOOST = 1;

    float GetCurrentDynamicDiffValue() const;
    void AdjustDynamicDifficulty(bool playerWon);
    bool IsAiInFront() const;
    void SetupRubberBandingDistances();
    /// The band for a rival `d` units ahead (negative: behind), in [-1, 1].
    static float RubberBand(float d, float forwardDistance, float behindDistance);
    RubberBandType Type() const { return m_rubberBandType; }

    static DynamicDifficultyHandler* Existing() { return Exist() ? Instance() : nullptr; }

protected:
    void Init() override;
    void OnFirstFrame() override { SetupRubberBandingDistances(); }
    void OnFrame() override;
    void OnDestroy() override;

private:
    void GameplayEvents_CountdownFinishedEvent();
    void GameplayEvents_FinishLineEvent() { m_canTrackProgress = false; }
    void GameplayEvents_RestartedGame() { m_canTrackProgress = false; }

    bool m_canTrackProgress = false;
    eng::Ref<CharacterPlayer> m_player;
    eng::Ref<CharacterAI> m_ai;
    RubberBandType m_rubberBandType = RubberBandType::NONE;
    float m_rubberBandingForwardDist = MIN_RUBBER_BAND_DISTANCE;
    float m_rubberBandingBehindDist = MIN_RUBBER_BAND_DISTANCE;
};
