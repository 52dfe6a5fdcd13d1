#pragma once

#include "core/singletons/SimpleSingleton.h"

#include <vector>

class Character;
class CharacterPlayer;
class CharacterAI;
class Track;
class EndLevelPlatforms;

namespace eng {
class Object;
}

/// The level in play: copies the scene's track for the rival, spawns both racers on their tracks (only the
/// runner on the tutorial level) and answers how far each racer has come.
class Level : public core::SimpleSingleton<Level> {
public:
    static constexpr int PLAYER_INDEX = 0;
    static constexpr int AI_INDEX = 1;

    // Authored.
    eng::Ref<eng::Object> m_destination;  ///< the end of the race: the finish line's position
    eng::Ref<Track> m_track;
    float m_distanceBetweenTracks = 20;
    eng::Ref<EndLevelPlatforms> m_endLevelPlatforms;

    int CharacterCount() const { return int(m_characters.size()); }
    /// 0 at the racer's start, 1 at the finish line, falling again past it.
    float CharacterProgress(int index) const;
    eng::Object* Destination() const { return m_destination.Get(); }
    eng::Object* MinigameDestination() const;
    CharacterPlayer* GetPlayer() const;
    CharacterAI* GetAI() const;
    Character* GetCharacter(int index) const;
    void ResetLevel();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void GameplayEvents_LevelComplete() { ResetLevel(); }

    std::vector<eng::Ref<Character>> m_characters;
    eng::Ref<CharacterPlayer> m_player;
    eng::Ref<CharacterAI> m_ai;
};
