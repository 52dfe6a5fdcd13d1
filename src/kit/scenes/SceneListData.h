#pragma once

#include "kit/scenes/SceneReference.h"

#include <string>
#include <vector>

namespace kit {

/// The entry a stage reads from a list of L entries that loops over its last B: stage s below L reads entry s;
/// from L on, entry L + ((s - L) mod B) - B, so the last B entries repeat in order.
int LoopedIndex(int stageIndex, int length, int loopBuffer);

/// Difficulty levels per stage, for generated stages.
struct StageDifficultyData {
    struct LevelDifficulty {
        std::vector<int> difficulties;
    };
    std::vector<std::string> difficultyList{"Easy", "Easy medium", "Medium", "Medium Hard", "Hard"};
    std::vector<LevelDifficulty> levels;
};

/// One scene per client id.
struct SimpleSceneListData {
    struct SceneData {
        std::string clientId;
        SceneReference scene;
    };
    std::vector<SceneData> levels;

    const SceneReference& GetScene(int stageIndex, int loopBuffer) const;
    const std::string& GetClientId(int stageIndex, int loopBuffer) const;
    /// The scene of the last entry with that client id; empty when none has it.
    std::string GetSceneNameFromClientID(const std::string& clientId) const;
};

/// Several scenes (pieces) per client id.
struct MultiSceneListData {
    struct SceneData {
        std::string clientId;
        std::vector<SceneReference> scenes;
    };
    bool isDifficultyScaleData = false;
    StageDifficultyData stageDifficultyData;
    std::vector<SceneData> levels;

    const std::vector<SceneReference>& GetScenes(int stageIndex, int loopBuffer) const;
    const std::string& GetClientId(int stageIndex, int loopBuffer) const;
};

}  // namespace kit
