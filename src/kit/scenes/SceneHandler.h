#pragma once

#include "core/singletons/MonoSingleton.h"
#include "kit/scenes/SceneListData.h"
#include "platform/math/Math.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kit {

class SceneRoot;

/// Loads level scenes on top of the main scene under a stage index, chains each loaded piece on where the
/// previous one ended, remembers per stage the scenes it loaded and the roots that registered, and unloads a
/// stage or everything.
class SceneHandler : public core::MonoSingleton<SceneHandler> {
public:
    using Callback = std::function<void()>;

    enum class LoadType : int32_t {
        SIMPLE_SCENE = 0,
        MULTI_SCENE = 1,
        MULTI_SCENE_DIFFICULTY_SCALE = 2,
        MULTI_SCENE_DIFFICULTY_AUTOSCALE = 3,
    };

    // Authored.
    LoadType m_loader = LoadType::SIMPLE_SCENE;
    eng::Vec3 m_sceneStartOffset{0};  ///< added to the chain point after each root and before a generated stage
    int m_randomSeedFudge = 0;        ///< added to the stage index to seed the generation of difficulty stages
    int m_loopedLevelbuffer = 1;      ///< how many of a list's last entries repeat past its end (1 to 99999)
    bool m_useOrientation = false;    ///< roots also turn to the chained direction
    SceneReference m_startScene, m_inbetweenScene, m_finalScene;
    SimpleSceneListData m_simple;
    MultiSceneListData m_multiOverrideList;
    MultiSceneListData m_multiDifficultyList;
    StageDifficultyData m_difficultyData;

    /// Loads one packaged scene additively under the stage; `sceneLoaded` runs one frame after the request,
    /// when the scene's roots have registered. A name that is not packaged loads nothing (the callback still
    /// comes, so the caller's flow goes on).
    void LoadSceneByName(int scenarioIndex, const std::string& sceneName, Callback sceneLoaded = nullptr,
                         bool resetPosition = false, bool keepSamePos = false);
    /// Unloads every stage and calls back one frame later. With nothing left to chain onto, the next piece
    /// starts at the origin again.
    void UnloadAll(Callback callback = nullptr);
    void UnloadStage(int index, Callback callback = nullptr);
    /// Generates a stage from the lists.
    void LoadStage(int stageIndex, Callback stageLoaded = nullptr, bool resetPosition = false);
    void LoadStageByClientID(int scenarioIndex, const std::string& clientID, Callback sceneLoaded = nullptr,
                             bool resetPosition = false, bool keepSamePos = false);
    /// The client id of the stage's looped entry; empty for the difficulty types.
    std::string GetStageClientId(int stageIndex) const;
    std::vector<SceneRoot*> GetAllRootsForStage(int stageIndex) const;
    int GetScenarioSize(int index) const;
    std::vector<std::string> GetLoadedSceneNames(int stageIndex) const;
    /// Chains a root that has just come in.
    void RegisterRoot(SceneRoot& root);
    int GetLevelSize(int) const { return 1; }
    int GetTotalDifficulty(int) const { return 0; }

    eng::Vec3 OrientationForNextRoot() const { return m_nextRootForward; }
    eng::Vec3 PositionForNextRoot() const { return m_nextRootPosition; }
    eng::Vec3 LastStageStartlPosition() const { return m_lastStageStartPosition; }
    bool IsUsingOrientation() const { return m_useOrientation; }
    LoadType LoadingType() const { return m_loader; }

protected:
    void Init() override;

private:
    void RequestLoad(int stage, const std::string& sceneName);
    void UnloadStageScenes(int index);
    void LoadGeneratedPieces(int stageIndex);
    eng::Routine CallAfterAFrame(Callback callback);
    eng::Routine UnloadAllRoutine(Callback callback);
    eng::Routine UnloadStageRoutine(int index, Callback callback);

    eng::Vec3 m_nextRootForward{0, 0, 1};
    eng::Vec3 m_nextRootPosition{0};
    eng::Vec3 m_lastStageStartPosition{0};
    std::map<int, std::vector<std::string>> m_loadedSceneNames;
    std::map<int, std::vector<eng::Ref<SceneRoot>>> m_loadedSceneRoots;
    std::map<int, int> m_stageSizes;
    std::vector<int> m_difficultyArray;
    int m_currentLoadingStage = 0;
};

/// The root of a loadable piece: it places itself so that its start point sits on the handler's chain point
/// and registers when its scene comes in. The three points are offsets in the root's own frame.
class SceneRoot : public eng::Component {
public:
    // Authored.
    eng::Vec3 m_endPosition{0};
    eng::Vec3 m_startPosition{0};
    eng::Vec3 m_endPointForward{0, 0, 1};

    eng::Vec3 StartPoint() const { return Owner().Rotation() * m_startPosition; }
    eng::Vec3 EndPoint() const { return Owner().Rotation() * m_endPosition; }
    eng::Vec3 EndPointForward() const { return Owner().Rotation() * m_endPointForward; }
    void SetStartPoint(eng::Vec3 p) { m_startPosition = p; }
    void SetEndPoint(eng::Vec3 p) { m_endPosition = p; }
    void SetEndPointForward(eng::Vec3 d) { m_endPointForward = d; }

protected:
    void OnCreate() override;
};

/// Static scene helpers that check a name among the packaged scenes first.
class SceneHelper {
public:
    static void ReloadScene();
    static bool LoadSceneByName(const std::string& name, eng::LoadMode mode = eng::LoadMode::Single);
    static bool IsSceneValid(const std::string& name);
    static bool UnloadScene(const std::string& name);
};

}  // namespace kit
