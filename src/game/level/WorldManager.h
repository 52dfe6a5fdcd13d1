#pragma once

#include "core/singletons/MonoSingleton.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

namespace settings {
struct World;
}

/// What a world is made of: its name and picture, and the scenery placed around its levels.
struct WorldData {
    std::string worldClientID;
    std::string worldName;
    eng::Sprite wordSprite;        ///< the world's picture
    std::string environmentModel;  ///< template of the scenery
};

/// Groups levels into worlds for presentation: maps a level index to its world and its stage within it. The
/// world order comes from the settings and repeats once all its levels have been played.
class WorldManager : public core::MonoSingleton<WorldManager> {
public:
    struct Entry {
        std::string worldClientID;
        int numLevelsInWorld = 0;
    };

    // Authored.
    std::vector<WorldData> m_worldDatas;

    void PopulateWorldOrder();
    void SetWorldOrder(std::vector<Entry> order) { m_currentWorldOrder = std::move(order); }
    int GetTotalNumberOfWorldLevels() const;
    const WorldData* GetWorldDataFromLevelIndex(int index) const;
    int GetStageNumberForLevelIndex(int index) const;
    const WorldData* GetWorldDataFromClientID(const std::string& id) const;
    int GetNumLevelsForWorld(const std::string& worldClientID) const;
    int GetNumStagesForLevelByIndex(int index) const;
    const WorldData* GetWorldAfterIndex(int index) const;
    float GetProgressOfWorldByIndex(int index, bool increaseStageByOne) const;
    int GetWorldNumberForLevel(int level) const;
    const WorldData* GetWorldDataForCurrentLevel() const;
    int GetStageForCurrentLevel() const;
    int GetNumStagesForCurrentLevel() const;

    static WorldManager* Existing() { return Exist() ? Instance() : nullptr; }

protected:
    void Init() override {}
    void OnCreateSingleton() override;
    void OnFirstFrame() override { PopulateWorldOrder(); }
    void OnDestroy() override;

private:
    /// The entry of the order that holds the index, and the index's stage in it; -1 when none.
    int EntryOf(int index, int& stage) const;
    void GameSettingsEvents_GameSettingsUpdated() { PopulateWorldOrder(); }

    std::vector<Entry> m_currentWorldOrder;
};
