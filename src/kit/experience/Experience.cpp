/*
 * Turns granted points into levels by comparing them with the target of the current table row,
 * which Init and each level-up refresh. ExperienceManager leaves the counting to an Experience on
 * its own object, adding one if needed, then raises the events and optionally saves.
 */
#include "kit/experience/Experience.h"

#include "core/facade/Vantrel.h"
#include "kit/save/BucketGameplaySubmodule.h"

#include <algorithm>

namespace kit {

using Keys = BucketGameplaySubmodule;

int Experience::Target(int level) const {
    // A missing table or row gives 0, which CurrentXPNormalized shows as a full bar.
    if (!m_xpData || level < 0 || size_t(level) >= m_xpData->levelData.size()) return 0;
    return m_xpData->levelData[size_t(level)].nextLevelXP;
}

void Experience::Init(int level, int currentXP) {
    m_maxLevel = m_xpData ? int(m_xpData->levelData.size()) : 0;
    // A saved level outside the table (a shorter table in a newer build) is held on its last row.
    m_level = std::clamp(level, 0, std::max(m_maxLevel - 1, 0));
    m_currentXP = currentXP;
    m_currentXPTarget = Target(m_level);
    m_lastXPTarget = m_level > 0 ? Target(m_level - 1) : 0;
    m_initialized = true;
}

bool Experience::GiveXP(int xp) {
    if (m_level >= m_maxLevel) return false;
    m_currentXP += xp;
    if (m_currentXP < m_currentXPTarget) return false;
    // On the last row there is no level to reach: the experience fills it and stays there.
    if (m_level >= m_maxLevel - 1) {
        m_currentXP = m_currentXPTarget;
        return false;
    }
    // With a target of 100 and 130 points, per-level counting carries 30 over, while accumulated
    // counting keeps 130 and moves on to the next total. A surplus that passes the next target too
    // waits for the next call.
    if (!m_accumulativeXP) m_currentXP -= m_currentXPTarget;
    ++m_level;
    m_lastXPTarget = m_currentXPTarget;
    m_currentXPTarget = Target(m_level);
    return true;
}

int Experience::GetReward(int) const {
    // Answers for the current level, which GiveXP has already raised when the manager asks, so the
    // reward comes from the row just reached.
    if (!m_xpData || size_t(m_level) >= m_xpData->levelData.size()) return 0;
    return m_xpData->levelData[size_t(m_level)].reward;
}

float Experience::CurrentXPNormalized() const {
    if (m_accumulativeXP) {
        // Totals are measured from the previous target: 150 points between 100 and 300 give 50 /
        // 200 = 0.25.
        int span = m_currentXPTarget - m_lastXPTarget;
        return span > 0 ? float(m_currentXP - m_lastXPTarget) / float(span) : 1.0f;
    }
    return m_currentXPTarget > 0 ? float(m_currentXP) / float(m_currentXPTarget) : 1.0f;
}

Experience& ExperienceManager::Xp() const { return Owner().GetOrAdd<Experience>(); }

void ExperienceManager::Init() {
    if (m_saveBetweenBoots)
        Xp().Init(Vantrel::GetInt(Keys::EXP_MANAGER_CURRENT_LEVEL, 0),
                  Vantrel::GetInt(Keys::EXP_MANAGER_CURRENT_XP, 0));
}

void ExperienceManager::GiveXP(int xp) {
    Experience& e = Xp();
    if (e.GiveXP(xp)) {
        // Listeners hear of the level-up before they get the new fill.
        SendLevelUpEvent(e.Level(), e.GetReward(e.Level()));
        if (m_saveBetweenBoots) Vantrel::SetInt(Keys::EXP_MANAGER_CURRENT_LEVEL, e.Level());
    }
    SendXPChangedEvent(e.CurrentXPNormalized());
    if (m_saveBetweenBoots) Vantrel::SetInt(Keys::EXP_MANAGER_CURRENT_XP, e.CurrentXP());
}

int ExperienceManager::Level() const { return Xp().Level(); }
int ExperienceManager::CurrentXP() const { return Xp().CurrentXP(); }
int ExperienceManager::MaxLevel() const { return Xp().MaxLevel(); }
float ExperienceManager::CurrentXPNormalized() const { return Xp().CurrentXPNormalized(); }

}  // namespace kit
