/*
 * Computes a staircase from settings and a seeded random sequence, then builds it from a template
 * when the minigame event arrives. Layout does the arithmetic without touching the scene, and
 * GeneratePlatforms turns its steps into objects below this one. A flag stops later events from
 * building a second set.
 */
#include "game/level/EndLevelPlatforms.h"

#include "game/level/ClientGameSettings.h"
#include "game/level/LevelManager.h"
#include "game/level/Platform.h"
#include "game/level/StairRandom.h"
#include "game/race/GameplayEvents.h"
#include "game/race/Singletons.h"
#include "game/race/Tuning.h"
#include "kit/progress/GameProgressManager.h"
#include "platform/scene/Scene.h"

void EndLevelPlatforms::OnCreate() {
    GameplayEvents::EnableMinigameEvent.Add(this, &EndLevelPlatforms::GameplayEvents_EnableMinigameEvent);
}

void EndLevelPlatforms::OnDestroy() {
    GameplayEvents::EnableMinigameEvent.Remove(this, &EndLevelPlatforms::GameplayEvents_EnableMinigameEvent);
}

void EndLevelPlatforms::OnFirstFrame() {
    m_stairsGenerated = false;
    PositionDestination();
}

void EndLevelPlatforms::PositionDestination() {
    const eng::Vec3 p = Owner().LocalPosition();
    // Only the height is reset; x and z keep their authored values.
    Owner().SetLocalPosition({p.x, 0, p.z});
    if (m_endLevelDestination) m_endLevelDestination->SetLocalPosition(eng::Vec3(0));
}

std::vector<EndLevelPlatforms::Step> EndLevelPlatforms::Layout(const settings::YardStickSettings& s,
                                                               std::string_view clientId, int currentLevel,
                                                               float distanceBetweenTracks, int colourCount) {
    std::vector<Step> steps;
    // Seeding from the client id makes the sequence repeat for a level. Each pass draws three
    // values in a fixed order (direction, forward distance, height), so adding or moving a draw
    // changes every staircase.
    StairRandom random(StairRandom::SeedOf(clientId));
    eng::Vec3 p{0};
    for (int i = 0; i < s.numPlatforms; ++i) {
        const float r = random.Value();
        Step step;
        step.colour = colourCount > 0 ? i % colourCount : 0;
        step.localPosition = p + eng::kRight * distanceBetweenTracks * 0.5f;
        // With a start of 1 and an increase of 0.5, the steps are worth 1, 1.5, 2 and so on.
        step.value = float(i) * s.increaseValue + float(s.startValue);
        step.showTutorial = i < SHOW_TUTORIAL_FOR_X_PLATFORMS && currentLevel <= NUM_LEVELS_SHOW_TUTORIAL;
        steps.push_back(step);
        eng::Vec3 d = r < 0.2f ? eng::Vec3(0, -1, 0) : eng::kUp;
        // A draw below 0.2 points down, but from a height under 1 it is turned up again. The first
        // move starts at height 0, so it goes up.
        if (p.y + d.y < 0) d = eng::kUp;
        const float dz = random.Range(s.minZRange, s.maxZRange);
        const float dh = random.Range(s.minHeightRange, s.maxHeightRange);
        p += eng::kForward * dz + d * dh;
    }
    return steps;
}

void EndLevelPlatforms::GeneratePlatforms() {
    const auto* s = Tuning::YardStick();
    const LevelManager* levels = LevelManager::Existing();
    const ClientGameSettings* client = IfExists<ClientGameSettings>();
    // A named empty list lets the reference below bind without copying the colours or dangling.
    static const std::vector<eng::Color> none;
    const std::vector<eng::Color>& colors =
        client && client->minigameSettings ? client->minigameSettings->m_colors : none;
    if (s) {
        const std::string id = levels ? levels->GetCurrentLevelClientId() : "";
        for (const Step& step :
             Layout(*s, id, kit::GameProgressManager::CurrentLevel(), m_distanceBetweenTracks, int(colors.size()))) {
            eng::Object* object = eng::Templates::Instantiate(m_platformTemplate, &Owner());
            if (!object) break;
            object->SetLocalPosition(step.localPosition);
            if (Platform* platform = object->Get<Platform>())
                platform->Config(step.value, colors.empty() ? eng::Color{} : colors[size_t(step.colour)],
                                 step.showTutorial);
        }
    }
    // Set even when there were no settings or a template failed, so the event does not try again.
    m_stairsGenerated = true;
}
