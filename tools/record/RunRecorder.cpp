/*
 * Turns game events into calls on the ghost recorder. The end of the countdown opens a recording
 * if the level matches, each step then adds a pose, and the finish line closes it and sets m_done,
 * so one component records a single run. Every handler checks m_recording or m_done first, since
 * the subscriptions last as long as the component.
 */
#include "RunRecorder.h"

#include "game/foam/Weapon.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/race/GameplayEvents.h"
#include "game/race/Singletons.h"
#include "game/rival/GhostEvents.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "kit/ghosts/GhostManager.h"

#include <cmath>

namespace tools {

namespace {
CharacterPlayer* Runner() {
    const Level* level = Level::Instance();
    return level ? level->GetPlayer() : nullptr;
}
}  // namespace

void RunRecorder::OnCreate() {
    GameplayEvents::CountdownFinishedEvent.Add(this, &RunRecorder::GameplayEvents_CountdownFinishedEvent);
    GameplayEvents::FinishLineEvent.Add(this, &RunRecorder::GameplayEvents_FinishLineEvent);
    Weapon::GlobulePlaced.Add(this, &RunRecorder::Weapon_GlobulePlaced);
}

void RunRecorder::OnDestroy() {
    GameplayEvents::CountdownFinishedEvent.Remove(this, &RunRecorder::GameplayEvents_CountdownFinishedEvent);
    GameplayEvents::FinishLineEvent.Remove(this, &RunRecorder::GameplayEvents_FinishLineEvent);
    Weapon::GlobulePlaced.Remove(this, &RunRecorder::Weapon_GlobulePlaced);
}

void RunRecorder::GameplayEvents_CountdownFinishedEvent() {
    const LevelManager* levels = LevelManager::Existing();
    CharacterPlayer* runner = Runner();
    kit::GhostManager* ghosts = IfExists<kit::GhostManager>();
    // m_levelId is first read here, so it may be set after the component is created, but before
    // the countdown ends.
    if (!levels || !runner || !ghosts || levels->GetCurrentLevelClientId() != m_levelId || m_done) return;
    ghosts->StartRecording(runner->Owner().Position(), runner->Owner().Rotation());
    // Far from any real pitch, so the first step passes the 0.5 threshold and the recording begins
    // with a pitch.
    m_lastPitch = 1e9f;
    m_recording = true;
}

void RunRecorder::OnStep() {
    CharacterPlayer* runner = Runner();
    kit::GhostManager* ghosts = IfExists<kit::GhostManager>();
    if (!m_recording || !runner || !ghosts) return;
    // The pitch goes with the frames where it moved: the rival holds the last one it was given.
    if (Character* body = runner->GetCharacter())
        if (Weapon* gun = body->GetWeapon())
            if (std::abs(gun->GetCurrentTrajectoryValue() - m_lastPitch) > 0.5f) {
                // Compared with the last pitch written, not the last one seen, so slow drift adds
                // up: after 10.0, 10.3 is skipped and 10.6 is written.
                m_lastPitch = gun->GetCurrentTrajectoryValue();
                ghosts->AddMetadata(int(GhostMetadataKey::ROTATION), m_lastPitch);
            }
    ghosts->Record(runner->Owner().Position(), runner->Owner().Rotation());
}

void RunRecorder::Weapon_GlobulePlaced(eng::Vec3 position) {
    kit::GhostManager* ghosts = IfExists<kit::GhostManager>();
    // Globules placed before the countdown ends or after the finish line are left out.
    if (!m_recording || !ghosts) return;
    ghosts->AddMetadata(int(GhostMetadataKey::GLOBULE_POS), position);
    ghosts->RecordEvent(int(GhostEvent::PLACE_GLOBULE));
}

void RunRecorder::GameplayEvents_FinishLineEvent() {
    kit::GhostManager* ghosts = IfExists<kit::GhostManager>();
    if (!m_recording || !ghosts) return;
    // The name is taken before the run is finished; main.cpp later opens the file by it to round
    // or remove it.
    m_fileName = kit::GhostManager::NextFileName(m_levelId);
    ghosts->FinishRecording(m_levelId);
    m_recording = false;
    m_done = true;
}

}  // namespace tools
