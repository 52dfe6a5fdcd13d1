#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace settings {
struct YardStickSettings;
}

/// The bonus staircase after a won race: floating steps labelled with score multipliers that the runner
/// climbs with the foam it has left. The last step it lands on sets the payout's multiplier; falling off ends
/// the race. Built when the staircase opens, the same for a level in every play.
class EndLevelPlatforms : public eng::Component {
public:
    static constexpr int SHOW_TUTORIAL_FOR_X_PLATFORMS = 2;
    static constexpr int NUM_LEVELS_SHOW_TUTORIAL = 2;

    // Authored.
    eng::Ref<eng::Object> m_endLevelDestination;
    std::string m_platformTemplate = "Prefabs/YardstickFloatinglPlatform";

    struct Step {
        eng::Vec3 localPosition{0};
        float value = 0;
        int colour = 0;
        bool showTutorial = false;
    };
    /// Where the steps of a staircase go, for the level's client id and the current level index.
    static std::vector<Step> Layout(const settings::YardStickSettings& s, std::string_view clientId, int currentLevel,
                                    float distanceBetweenTracks, int colourCount);

    void SetDistanceBetweenTracks(float d) { m_distanceBetweenTracks = d; }
    eng::Object* GetDestination() const { return m_endLevelDestination.Get(); }
    void GeneratePlatforms();
    bool Generated() const { return m_stairsGenerated; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    /// The staircase stands at the level's floor height, its end point at its own origin.
    void PositionDestination();
    void GameplayEvents_EnableMinigameEvent() {
        if (!m_stairsGenerated) GeneratePlatforms();
    }

    bool m_stairsGenerated = false;
    float m_distanceBetweenTracks = 20;
};
