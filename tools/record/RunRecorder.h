#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace tools {

/// Records the player's race on one level through the kit's recorder: the pose each physics step, the gun's
/// pitch with it, every globule the gun places, from the end of the countdown to the finish line. The runner
/// itself reports its state changes and sprays.
class RunRecorder : public eng::Component {
public:
    std::string m_levelId;  ///< only this level's race is recorded
    bool Done() const { return m_done; }
    /// The run's file under "GhostData/", without its extension, once it is written.
    const std::string& FileName() const { return m_fileName; }

protected:
    void OnCreate() override;
    void OnStep() override;
    void OnDestroy() override;

private:
    void GameplayEvents_CountdownFinishedEvent();
    void GameplayEvents_FinishLineEvent();
    void Weapon_GlobulePlaced(eng::Vec3 position);

    bool m_recording = false;
    float m_lastPitch = 1e9f;
    bool m_done = false;
    std::string m_fileName;
};

}  // namespace tools
