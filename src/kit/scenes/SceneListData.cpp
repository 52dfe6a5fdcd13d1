/*
 * Maps a stage number to an entry of a level list and reads its scene, scenes or client id; once
 * the stages run past the list, its last entries repeat.
 */
#include "kit/scenes/SceneListData.h"

#include <algorithm>

namespace kit {

int LoopedIndex(int stageIndex, int length, int loopBuffer) {
    if (stageIndex < length) return std::max(stageIndex, 0);
    // At least 1 keeps the modulus below from being zero, and at most length keeps the result from
    // going under 0. With length 10 and buffer 3, stage 12 gives 9 and stage 13 gives 7 again.
    int b = std::clamp(loopBuffer, 1, length);
    return length + ((stageIndex - length) % b) - b;
}

const SceneReference& SimpleSceneListData::GetScene(int stageIndex, int loopBuffer) const {
    return levels.at(size_t(LoopedIndex(stageIndex, int(levels.size()), loopBuffer))).scene;
}

const std::string& SimpleSceneListData::GetClientId(int stageIndex, int loopBuffer) const {
    return levels.at(size_t(LoopedIndex(stageIndex, int(levels.size()), loopBuffer))).clientId;
}

std::string SimpleSceneListData::GetSceneNameFromClientID(const std::string& clientId) const {
    std::string name;
    for (const SceneData& d : levels)
        if (d.clientId == clientId) name = d.scene.GetName();
    return name;
}

const std::vector<SceneReference>& MultiSceneListData::GetScenes(int stageIndex, int loopBuffer) const {
    return levels.at(size_t(LoopedIndex(stageIndex, int(levels.size()), loopBuffer))).scenes;
}

const std::string& MultiSceneListData::GetClientId(int stageIndex, int loopBuffer) const {
    return levels.at(size_t(LoopedIndex(stageIndex, int(levels.size()), loopBuffer))).clientId;
}

}  // namespace kit
