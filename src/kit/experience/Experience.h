#pragma once

#include "core/singletons/MonoSingleton.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kit {

/// The level table of experience: per level the experience at which it is left and the reward for reaching it.
struct ExpData {
    struct LevelData {
        int32_t nextLevelXP = 0;
        int32_t reward = 0;
    };
    std::vector<LevelData> levelData;
};

/// Counts experience points and levels over a level table. Targets are totals when experience accumulates,
/// per-level amounts when it does not. The level stays on the table's last row once it reaches it.
class Experience : public eng::Component {
public:
    // Authored.
    std::shared_ptr<const ExpData> m_xpData;
    bool m_accumulativeXP = true;

    void Init(int level, int currentXP);
    /// Adds experience; true when it raised the level (one level at most per call).
    bool GiveXP(int xp);
    int GetReward(int level) const;
    int Level() const { return m_level; }
    int CurrentXP() const { return m_currentXP; }
    int MaxLevel() const { return m_maxLevel; }
    /// The fill of the current level, 0 to 1.
    float CurrentXPNormalized() const;

protected:
    void OnCreate() override {
        if (!m_initialized) Init(0, 0);
    }

private:
    int Target(int level) const;

    bool m_initialized = false;
    int m_level = 0;
    int m_currentXP = 0;
    int m_currentXPTarget = 0;
    int m_lastXPTarget = 0;
    int m_maxLevel = 0;
};

/// Grants experience, announces the fill and the level-ups, and keeps the level between launches when asked.
class ExperienceManager : public core::MonoSingleton<ExperienceManager> {
public:
    using FloatDelegate = void (*)(float);
    using LevelUpDelegate = void (*)(int, int);

    // Authored.
    bool m_saveBetweenBoots = false;

    static inline eng::Event<float> XPChanged;   ///< the normalised fill
    static inline eng::Event<int, int> LevelUp;  ///< new level, reward

    void GiveXP(int xp);
    int Level() const;
    int CurrentXP() const;
    int MaxLevel() const;
    float CurrentXPNormalized() const;
    static void SendXPChangedEvent(float value) { XPChanged.Raise(value); }
    static void SendLevelUpEvent(int newValue, int reward) { LevelUp.Raise(newValue, reward); }

protected:
    void Init() override;

private:
    Experience& Xp() const;
};

}  // namespace kit
