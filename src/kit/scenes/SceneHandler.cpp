/*
 * Loads level pieces additively and lines them up through a shared chain point. A load request
 * first fixes the current stage and the chain point; when a piece comes in, SceneRoot::OnCreate
 * reads that point, places itself and calls RegisterRoot, which moves the point to the piece's end
 * for the next one. Scene names and roots are recorded per stage, and the unload methods work from
 * those records. Because roots are filed under the stage requested last, a caller should wait for
 * one stage's callback before loading another.
 */
#include "kit/scenes/SceneHandler.h"

#include "platform/math/Random.h"
#include "platform/scene/Log.h"

#include <algorithm>

namespace kit {

void SceneHandler::Init() {
    // Only SIMPLE_SCENE reads the simple list; the other types are measured against the override
    // list. With 5 levels an authored 99999 becomes 5, and an empty list still gives 1, which
    // keeps the clamp's bounds in order.
    int length = int(m_loader == LoadType::SIMPLE_SCENE ? m_simple.levels.size() : m_multiOverrideList.levels.size());
    m_loopedLevelbuffer = std::clamp(m_loopedLevelbuffer, 1, std::max(length, 1));
}

void SceneHandler::RequestLoad(int stage, const std::string& sceneName) {
    // Level names come from the backend: only packaged scenes are ever asked for.
    if (!eng::Scenes::CanLoad(sceneName)) {
        eng::Log::Warning("No scene named \"{}\" is packaged; nothing is loaded", sceneName);
        return;
    }
    // Names are recorded once per request, duplicates included: an in-between scene requested
    // twice is listed twice and later unloaded twice.
    m_loadedSceneNames[stage].push_back(sceneName);
    eng::Scenes::Load(sceneName, eng::LoadMode::Additive);
}

void SceneHandler::LoadSceneByName(int scenarioIndex, const std::string& sceneName, Callback sceneLoaded,
                                   bool resetPosition, bool keepSamePos) {
    m_currentLoadingStage = scenarioIndex;
    // keepSamePos wins over resetPosition: the new scene starts where the previous one started
    // instead of at its end, and the remembered start stays unchanged. Either way the chain point
    // must be settled before the request, because the incoming root reads it.
    if (keepSamePos) {
        m_nextRootPosition = m_lastStageStartPosition;
    } else {
        if (resetPosition) m_nextRootPosition = eng::Vec3(0);
        m_lastStageStartPosition = m_nextRootPosition;
    }
    RequestLoad(scenarioIndex, sceneName);
    StartRoutine(CallAfterAFrame(std::move(sceneLoaded)));
}

eng::Routine SceneHandler::CallAfterAFrame(Callback callback) {
    co_await eng::NextFrame();
    if (callback) callback();
}

void SceneHandler::RegisterRoot(SceneRoot& root) {
    eng::Vec3 forward = root.EndPointForward();
    // A direction too short to normalise is stored as zero, which SceneRoot::OnCreate takes as
    // "keep your own rotation".
    m_nextRootForward = glm::length(forward) <= 1e-5f ? eng::Vec3(0) : glm::normalize(forward);
    // EndPoint is an offset already turned by the root's rotation, so adding the owner's position
    // gives the world point. A root at z 15 with its end at z 20 and a start offset of 2 puts the
    // next piece at z 37.
    m_nextRootPosition = root.Owner().Position() + root.EndPoint() + m_sceneStartOffset;
    m_loadedSceneRoots[m_currentLoadingStage].emplace_back(&root);
}

// Leaves the map entries for the callers to erase. UnloadAllRoutine calls this while iterating
// over m_loadedSceneNames, and erasing the current entry here would invalidate its iterator.
void SceneHandler::UnloadStageScenes(int index) {
    auto roots = m_loadedSceneRoots.find(index);
    if (roots == m_loadedSceneRoots.end() || roots->second.empty()) return;
    for (auto& ref : roots->second)
        if (SceneRoot* root = ref.Get()) eng::Object::Destroy(root->Owner());
    for (const std::string& name : m_loadedSceneNames[index]) eng::Scenes::Unload(name);
}

void SceneHandler::UnloadAll(Callback callback) { StartRoutine(UnloadAllRoutine(std::move(callback))); }

eng::Routine SceneHandler::UnloadAllRoutine(Callback callback) {
    for (auto& [stage, names] : m_loadedSceneNames) UnloadStageScenes(stage);
    m_loadedSceneRoots.clear();
    m_loadedSceneNames.clear();
    // Chaining on from pieces that are gone would carry every later level further from the origin, one
    // level's length at a time, until the floats of the world lose their precision.
    m_nextRootPosition = eng::Vec3(0);
    m_lastStageStartPosition = eng::Vec3(0);
    m_nextRootForward = eng::Vec3(0, 0, 1);
    co_await eng::NextFrame();
    if (callback) callback();
}

void SceneHandler::UnloadStage(int index, Callback callback) {
    StartRoutine(UnloadStageRoutine(index, std::move(callback)));
}

eng::Routine SceneHandler::UnloadStageRoutine(int index, Callback callback) {
    // The records are dropped only after this call has used them. Unlike UnloadAll, the chain
    // point stays put, so the next piece still follows on from the last registered one.
    UnloadStageScenes(index);
    m_loadedSceneNames.erase(index);
    m_loadedSceneRoots.erase(index);
    co_await eng::NextFrame();
    if (callback) callback();
}

void SceneHandler::LoadStageByClientID(int scenarioIndex, const std::string& clientID, Callback sceneLoaded,
                                       bool resetPosition, bool keepSamePos) {
    // Client ids are looked up in the simple list only. For another load type or an unknown id
    // nothing is loaded and sceneLoaded is not called.
    if (m_loader != LoadType::SIMPLE_SCENE) return;
    std::string name = m_simple.GetSceneNameFromClientID(clientID);
    if (name.empty()) return;
    LoadSceneByName(scenarioIndex, name, std::move(sceneLoaded), resetPosition, keepSamePos);
}

std::string SceneHandler::GetStageClientId(int stageIndex) const {
    if (m_loader == LoadType::SIMPLE_SCENE) return m_simple.GetClientId(stageIndex, m_loopedLevelbuffer);
    if (m_loader == LoadType::MULTI_SCENE) return m_multiOverrideList.GetClientId(stageIndex, m_loopedLevelbuffer);
    return {};
}

std::vector<SceneRoot*> SceneHandler::GetAllRootsForStage(int stageIndex) const {
    // Roots destroyed since they registered are left out, so the result can be shorter than the
    // record. The pointers are plain ones, good only while those roots live.
    std::vector<SceneRoot*> out;
    if (auto it = m_loadedSceneRoots.find(stageIndex); it != m_loadedSceneRoots.end())
        for (auto& ref : it->second)
            if (SceneRoot* r = ref.Get()) out.push_back(r);
    return out;
}

int SceneHandler::GetScenarioSize(int index) const {
    auto it = m_stageSizes.find(index);
    return it == m_stageSizes.end() ? 0 : it->second;
}

std::vector<std::string> SceneHandler::GetLoadedSceneNames(int stageIndex) const {
    auto it = m_loadedSceneNames.find(stageIndex);
    return it == m_loadedSceneNames.end() ? std::vector<std::string>{} : it->second;
}

void SceneHandler::LoadStage(int stageIndex, Callback stageLoaded, bool resetPosition) {
    m_currentLoadingStage = stageIndex;
    m_stageSizes[stageIndex] = 0;
    if (resetPosition) m_nextRootPosition = eng::Vec3(0);
    // Remembered before the start offset is added, so a later load with keepSamePos begins at the
    // unshifted point.
    m_lastStageStartPosition = m_nextRootPosition;
    m_nextRootPosition += m_sceneStartOffset;
    // Pieces chain in the order their roots register, so the requests go out in playing order:
    // start, generated pieces, final.
    if (m_startScene.Exists()) RequestLoad(stageIndex, m_startScene.GetName());
    LoadGeneratedPieces(stageIndex);
    if (m_finalScene.Exists()) RequestLoad(stageIndex, m_finalScene.GetName());
    StartRoutine(CallAfterAFrame(std::move(stageLoaded)));
}

void SceneHandler::LoadGeneratedPieces(int stageIndex) {
    const int buffer = m_loopedLevelbuffer;
    // Puts the in-between scene between neighbours but not at the ends: scenes A, B, C load as A,
    // between, B, between, C, and the stage size becomes 3.
    auto loadMulti = [&] {
        const auto& scenes = m_multiOverrideList.GetScenes(stageIndex, buffer);
        for (size_t i = 0; i < scenes.size(); ++i) {
            if (i > 0 && m_inbetweenScene.Exists()) RequestLoad(stageIndex, m_inbetweenScene.GetName());
            RequestLoad(stageIndex, scenes[i].GetName());
            ++m_stageSizes[stageIndex];
        }
    };
    auto& random = eng::Random::Shared();
    // For the difficulty types, the override list serves the first stages without looping. With 4
    // entries, stages 0 to 3 come from it and stage 4 is the first to be generated.
    const bool overridden = stageIndex < int(m_multiOverrideList.levels.size());
    switch (m_loader) {
        case LoadType::SIMPLE_SCENE:
            RequestLoad(stageIndex, m_simple.GetScene(stageIndex, buffer).GetName());
            break;
        case LoadType::MULTI_SCENE:
            loadMulti();
            break;
        case LoadType::MULTI_SCENE_DIFFICULTY_SCALE: {
            if (overridden) {
                loadMulti();
                break;
            }
            // Seeding from the stage index makes the same stage draw the same pieces each time, as
            // long as the lists and the fudge stay the same. The sum is made in 64 bits so that it
            // cannot overflow an int.
            random.Seed(uint64_t(int64_t(stageIndex) + m_randomSeedFudge));
            const auto& levels = m_difficultyData.levels;
            if (levels.empty()) break;
            // Stages past the table repeat its last entry: with 10 entries, stage 25 uses entry 9.
            // The empty check above has to come first, or the clamp's upper bound would be -1,
            // below its lower one.
            const auto& entry = levels[size_t(std::clamp(stageIndex, 0, int(levels.size()) - 1))];
            for (int difficulty : entry.difficulties) {
                const auto& pieces = m_multiDifficultyList.levels;
                // A difficulty with no list, or with an empty one, is skipped, and the stage is
                // just one piece shorter.
                if (difficulty < 0 || size_t(difficulty) >= pieces.size() || pieces[size_t(difficulty)].scenes.empty())
                    continue;
                const auto& scenes = pieces[size_t(difficulty)].scenes;
                RequestLoad(stageIndex, scenes[size_t(random.Range(0, int(scenes.size())))].GetName());
            }
            break;
        }
        case LoadType::MULTI_SCENE_DIFFICULTY_AUTOSCALE: {
            if (overridden) {
                loadMulti();
                break;
            }
            m_difficultyArray = {std::max(0, random.Range(-2, 1))};
            random.Seed(uint64_t(int64_t(stageIndex) + m_randomSeedFudge));
            const auto& pieces = m_multiDifficultyList.levels;
            for (size_t i = 0; i < m_difficultyArray.size(); ++i) {
                int pick = -1;
                // Searching downwards finds the highest list not above the wanted difficulty; with
                // no lists at all, pick stays -1 and the entry is skipped.
                for (int k = int(pieces.size()) - 1; k >= 0; --k)
                    if (k <= m_difficultyArray[i]) {
                        pick = k;
                        break;
                    }
                if (pick < 0 || pieces[size_t(pick)].scenes.size() < 2) continue;
                const auto& scenes = pieces[size_t(pick)].scenes;
                if (i > 0 && m_inbetweenScene.Exists()) RequestLoad(stageIndex, m_inbetweenScene.GetName());
                RequestLoad(stageIndex, scenes[size_t(random.Range(0, int(scenes.size()) - 1))].GetName());
                ++m_stageSizes[stageIndex];
            }
            break;
        }
    }
}

void SceneRoot::OnCreate() {
    SceneHandler* handler = SceneHandler::Instance();
    if (!handler) return;
    if (handler->IsUsingOrientation()) {
        eng::Vec3 forward = handler->OrientationForNextRoot();
        if (glm::length(forward) > 1e-5f) Owner().SetRotation(eng::LookRotation(forward));
    }
    // Rotation has to be set before this, since StartPoint turns with the owner, and registration
    // has to follow, since it reads the final position. For a chain point at z 10 and a start
    // point at z -5, the root lands at z 15.
    Owner().SetPosition(handler->PositionForNextRoot() - StartPoint());
    handler->RegisterRoot(*this);
}

void SceneHelper::ReloadScene() {
    if (eng::Scene* active = eng::Scenes::Active()) eng::Scenes::Load(active->Name(), eng::LoadMode::Single);
}

bool SceneHelper::LoadSceneByName(const std::string& name, eng::LoadMode mode) {
    // An unknown name returns false without a load being tried. SceneHandler keeps no name for
    // scenes loaded this way, so its unload methods do not unload them.
    return IsSceneValid(name) && eng::Scenes::Load(name, mode);
}

bool SceneHelper::IsSceneValid(const std::string& name) { return eng::Scenes::CanLoad(name); }

bool SceneHelper::UnloadScene(const std::string& name) {
    if (!eng::Scenes::Find(name)) return false;
    // The result is only tested for null; nothing here waits for the unload to finish.
    return eng::Scenes::Unload(name) != nullptr;
}

}  // namespace kit
