#include "game/hud/WorldProgressBar.h"

#include "core/ui/UIAnimator.h"
#include "game/level/LevelManager.h"
#include "game/level/WorldManager.h"
#include "game/race/GameManager.h"
#include "kit/progress/GameProgressManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void WorldProgressBar::OnCreate() { LevelManager::LevelGenerated.Add(this, &WorldProgressBar::UpdateUI); }

void WorldProgressBar::OnDestroy() { LevelManager::LevelGenerated.Remove(this, &WorldProgressBar::UpdateUI); }

// Progress moves on only with a win: after a loss the results show the level just raced, which is still the
// current one, and none of its stage is filled in.
bool WorldProgressBar::ShowsLevelJustWon() const {
    const GameManager* game = GameManager::Existing();
    return m_isLevelComplete && game && game->PlayerHasWon();
}

int WorldProgressBar::Level() const { return kit::GameProgressManager::CurrentLevel() - (ShowsLevelJustWon() ? 1 : 0); }

void WorldProgressBar::UpdateUI() {
    const int level = Level();
    UpdateWorldSprites(level);
    GenerateStages(level);
    UpdateFillBar(level);
}

// Without a world order (or for a world without its assets) the bar keeps its pictures and shows no pips.
void WorldProgressBar::UpdateWorldSprites(int level) {
    const WorldManager* worlds = WorldManager::Existing();
    if (!worlds) return;
    if (const WorldData* current = worlds->GetWorldDataFromLevelIndex(level); current && m_currentWorldSprite)
        m_currentWorldSprite->m_sprite = current->wordSprite;
    if (const WorldData* next = worlds->GetWorldAfterIndex(level); next && m_nextWorldSprite)
        m_nextWorldSprite->m_sprite = next->wordSprite;
}

void WorldProgressBar::GenerateStages(int level) {
    for (auto& pip : m_spawnedStagePips)
        if (eng::Object* o = pip.Get()) eng::Object::Destroy(*o);
    m_spawnedStagePips.clear();
    const WorldManager* worlds = WorldManager::Existing();
    const int stages = worlds ? worlds->GetNumStagesForLevelByIndex(level) : 0;
    for (int i = 1; i <= stages; ++i) {
        eng::Object* pip = eng::Templates::Instantiate(m_stagePipTemplate, m_stageParent.Get());
        if (!pip) break;
        m_spawnedStagePips.emplace_back(pip);
        if (eng::Text* text = pip->GetInChildren<eng::Text>()) text->SetText(std::to_string(i));
    }
}

void WorldProgressBar::UpdateFillBar(int level) {
    const WorldManager* worlds = WorldManager::Existing();
    const int stages = worlds ? worlds->GetNumStagesForLevelByIndex(level) : 0;
    if (!m_stageProgressImage || stages <= 0) return;
    const int stage = worlds->GetStageNumberForLevelIndex(level) + (ShowsLevelJustWon() ? 1 : 0);
    m_stageProgressImage->SetFillAmount(float(stage) / float(stages));
}

void WorldProgressBar::WorldUnlocked() {
    if (m_animator) m_animator->PlayAnimation(ANIM_WORLD_UNLOCKED);
}
