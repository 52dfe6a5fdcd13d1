#pragma once

#include "core/singletons/MonoSingleton.h"
#include "settings/levels/LevelRecords.h"

#include <vector>

/// A level record kept as authored data beside the game rather than fetched: one entry of a hand-made list.
struct LevelData {
    settings::Level level;
};

/// Holds authored level records in their order, for tools and scenes that want a list without the backend.
class LevelDataManager : public core::MonoSingleton<LevelDataManager> {
public:
    // Authored.
    std::vector<LevelData> m_levels;

    /// The records in list order.
    std::vector<settings::Level> GetLevels() const;

protected:
    void Init() override {}
};
