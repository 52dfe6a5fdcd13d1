#pragma once

#include "kit/ghosts/IGhostPlayerInterface.h"
#include "platform/scene/Component.h"

#include <string>

class Character;
namespace kit {
class GhostPlayer;
struct GhostData;
}  // namespace kit

/// The rival: a racer on a parallel lane that replays a recorded run of the runner. It turns the replayed
/// poses and events into its own body, spray and foam, answers its playback speed (difficulty plus rubber
/// band), rewinds when the player respawns behind it, and reports its finish.
class CharacterAI : public eng::Component, public kit::IGhostPlayerInterface {
public:
    static constexpr float MIN_PLAY_SEED = 0.25f;  ///< lowest playback speed
    static constexpr int LEVELS_BEFORE_COSMETICS = 2;

    // Authored.
    int m_chanceForNoCosmetic = 35;  ///< percent under which the rival keeps its own model

    void SetRecordData(eng::Vec3 position, eng::Quat rotation,
                       const std::vector<kit::GhostMetadata>* metadata) override;
    void TriggerEvent(int recordedEvent, const std::vector<kit::GhostMetadata>* metadata) override;
    void Finish() override;
    bool IsMoving() override { return m_moving; }
    float RubberbandingValue() override;
    eng::Vec3 ReplayOffset() const override { return m_positionOffset; }

    void ApplyRubberBanding(float value) { m_rubberBanding = value; }
    void TryEquippRandomCosmetic();
    std::optional<kit::GhostData> GetDiffiultyAdjustedGhostData();
    /// The run index for a race: the faster half after a win, the slower half after a loss.
    static int PickRunIndex(int loadedRuns, bool playerWonPrevious, float random01);
    /// Milliseconds of rewind number `n` (from 1): geometric in the decay percent, halves to even.
    static int64_t RewindMs(int n, int decayPercent, int64_t rewindMs);
    void Rewind();
    Character* GetCharacter() const;
    float RubberBand() const { return m_rubberBanding; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    eng::Routine DeathTime();
    eng::Routine RewindNextFrame();
    void GameplayEvents_CountdownFinishedEvent();
    void GameplayEvents_RacerDiedEvent(bool isPlayer);
    void UnlockManager_CosmeticEquipped(const std::string&) { TryEquippRandomCosmetic(); }

    eng::Vec3 m_positionOffset{0};
    eng::Ref<Character> m_character;
    kit::GhostPlayer* m_ghostPlayer = nullptr;
    bool m_moving = false;
    float m_rubberBanding = 0;
    float m_numRewinds = 0;
};
