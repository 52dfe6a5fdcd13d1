/*
 * Sets the race up on the first frame: it copies the track for a rival, passes the lane distance
 * to the staircase and spawns the racers. The spawned characters go into one list, which the
 * lookups by index and the progress query read. Completing the level destroys them and empties
 * that list.
 */
#include "game/level/Level.h"

#include "game/level/EndLevelPlatforms.h"
#include "game/level/LevelManager.h"
#include "game/level/Track.h"
#include "game/race/GameplayEvents.h"
#include "game/rival/CharacterAI.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "kit/progress/GameProgressManager.h"
#include "platform/scene/Scene.h"

void Level::OnCreate() {
    // The overrides replace the base versions, so the singleton's own setup and teardown must be
    // called explicitly.
    SimpleSingleton::OnCreate();
    GameplayEvents::LevelComplete.Add(this, &Level::GameplayEvents_LevelComplete);
}

void Level::OnDestroy() {
    SimpleSingleton::OnDestroy();
    GameplayEvents::LevelComplete.Remove(this, &Level::GameplayEvents_LevelComplete);
}

void Level::OnFirstFrame() {
    if (!m_endLevelPlatforms) m_endLevelPlatforms = Owner().GetInChildren<EndLevelPlatforms>(true);
    // Without a track nothing is spawned, and the staircase keeps its own default distance.
    if (!m_track) return;
    // Level index 0 has no rival, so neither the second track nor its racer is made.
    const bool race = kit::GameProgressManager::CurrentLevel() > 0;
    const eng::Vec3 p = m_track->Owner().Position();
    Track* rivalTrack = nullptr;
    if (race && !m_track->m_templatePath.empty()) {
        eng::Object* copy = eng::Templates::Instantiate(m_track->m_templatePath, &Owner());
        if (copy) {
            // With the default distance of 20, the copy stands 20 units to the left of the scene's
            // track.
            copy->SetPosition(p - eng::kRight * m_distanceBetweenTracks);
            copy->SetRotation(eng::kIdentity);
            copy->SetName("RivalTrack");
            rivalTrack = copy->Get<Track>();
        }
    }
    if (m_endLevelPlatforms) m_endLevelPlatforms->SetDistanceBetweenTracks(m_distanceBetweenTracks);

    LevelManager* levels = LevelManager::Existing();
    // Racers start at the track's spawn point, or at the track's origin, unrotated, when it has
    // none. A racer is listed only if a Character is found in it.
    auto spawn = [&](const std::string& model, Track& track) -> eng::Object* {
        eng::Object* point = track.SpawnPoint();
        const eng::Vec3 at = point ? point->Position() : track.Owner().Position();
        const eng::Quat facing = point ? point->Rotation() : eng::kIdentity;
        eng::Object* racer = eng::Templates::Instantiate(model, at, facing, &Owner());
        if (racer)
            if (Character* body = racer->GetInChildren<Character>()) m_characters.emplace_back(body);
        return racer;
    };
    const std::string playerModel = levels ? levels->CharacterPlayerModel() : "Prefabs/Racers/CharacterPlayer";
    // The player is spawned before the rival because list order gives the indices: PLAYER_INDEX is
    // 0 and AI_INDEX is 1.
    if (eng::Object* runner = spawn(playerModel, *m_track)) m_player = eng::Ref(runner->Get<CharacterPlayer>());
    if (race && rivalTrack) {
        const std::string aiModel = levels ? levels->CharacterAIModel() : "Prefabs/Racers/CharacterAI";
        if (eng::Object* rival = spawn(aiModel, *rivalTrack)) m_ai = eng::Ref(rival->Get<CharacterAI>());
    }
}

float Level::CharacterProgress(int index) const {
    Character* c = GetCharacter(index);
    return c ? c->GetPlayerProgress() : 0;
}

Character* Level::GetCharacter(int index) const {
    // An index outside the list gives null, which CharacterProgress turns into 0. This covers
    // index 1 on a level without a rival, and both indices after ResetLevel.
    return index >= 0 && index < int(m_characters.size()) ? m_characters[index].Get() : nullptr;
}

eng::Object* Level::MinigameDestination() const {
    return m_endLevelPlatforms ? m_endLevelPlatforms->GetDestination() : nullptr;
}

void Level::ResetLevel() {
    for (auto& c : m_characters)
        if (Character* body = c.Get()) eng::Object::Destroy(body->Owner());
    // Emptied after the loop, so a second reset finds nothing to destroy.
    m_characters.clear();
}

CharacterPlayer* Level::GetPlayer() const { return m_player.Get(); }
CharacterAI* Level::GetAI() const { return m_ai.Get(); }
