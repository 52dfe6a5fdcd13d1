#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace core {
class UIAnimator;
}
namespace eng {
class Image;
}

/// The current and the next world's pictures with one pip per stage of the current world, filled up to the
/// level in play (on the results, up to the level just won).
class WorldProgressBar : public eng::Component {
public:
    static constexpr const char* ANIM_WORLD_UNLOCKED = "WorldProgressBar-Unlock";

    // Authored.
    eng::Ref<eng::Image> m_currentWorldSprite, m_nextWorldSprite;
    std::string m_stagePipTemplate = "Prefabs/HUD/StagePip";
    eng::Ref<eng::Object> m_stageParent;
    eng::Ref<eng::Image> m_stageProgressImage;
    bool m_isLevelComplete = false;
    eng::Ref<core::UIAnimator> m_animator;

    void UpdateUI();
    void WorldUnlocked();
    int PipCount() const { return int(m_spawnedStagePips.size()); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override { UpdateUI(); }
    void OnDestroy() override;

private:
    bool ShowsLevelJustWon() const;
    int Level() const;
    void UpdateWorldSprites(int level);
    void GenerateStages(int level);
    void UpdateFillBar(int level);

    std::vector<eng::Ref<eng::Object>> m_spawnedStagePips;
};
