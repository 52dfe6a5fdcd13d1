/*
 * Copies the record out of each authored entry into a new vector.
 */
#include "game/level/LevelData.h"

std::vector<settings::Level> LevelDataManager::GetLevels() const {
    std::vector<settings::Level> levels;
    levels.reserve(m_levels.size());
    for (const LevelData& data : m_levels) levels.push_back(data.level);
    return levels;
}
