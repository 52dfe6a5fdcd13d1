#include "game/level/LevelManager.h"

#include "game/race/Tuning.h"
#include "kit/progress/GameProgressManager.h"
#include "kit/scenes/SceneHandler.h"
#include "platform/scene/Scene.h"

LevelManager::BasicDelegate LevelManager::LevelGenerated;

void LevelManager::Init() { backend::ServerEvents::NewPlayer.Add(this, &LevelManager::ServerEvents_NewPlayer); }

void LevelManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    backend::ServerEvents::NewPlayer.Remove(this, &LevelManager::ServerEvents_NewPlayer);
}

void LevelManager::OnFirstFrame() {
    FetchLevels();
    LoadNextLevel();
}

void LevelManager::FetchLevels() {
    m_levelServer = std::make_unique<settings::LevelServer>(*this);
    m_levelServer->GetLevels();
}

void LevelManager::GetLevelsSuccess(const std::vector<std::shared_ptr<settings::Level>>& levels) {
    m_levelDatas = levels;
    m_haveList = true;
}

void LevelManager::LoadNextLevel() {
    LoadLevel(m_testLevel >= 0 ? m_testLevel : kit::GameProgressManager::CurrentLevel());
}

int LevelManager::AdjustedIndex(int realLevel, int listLength, int loopXLevels) {
    const int x = loopXLevels > 1 ? loopXLevels : 1;
    int i = realLevel;
    while (i > listLength - 1) i -= x;
    return std::max(i, 0);
}

int LevelManager::GetAdjustedLevelIndex(int realLevel) const {
    const auto* gameplay = Tuning::Gameplay();
    return AdjustedIndex(realLevel, int(m_levelDatas.size()), gameplay ? gameplay->loopXLevels : 0);
}

std::shared_ptr<settings::Level> LevelManager::PickLevel(int level) const {
    const int n = int(m_levelDatas.size());
    if (n == 0) return nullptr;
    const int first = GetAdjustedLevelIndex(level);
    for (int k = 0; k < n; ++k) {
        const auto& entry = m_levelDatas[size_t((first + k) % n)];
        if (entry && eng::Scenes::CanLoad(entry->clientID)) return entry;
    }
    return nullptr;
}

void LevelManager::LoadLevel(int level) {
    const uint64_t request = ++m_loadRequest;
    kit::SceneHandler::Instance()->UnloadAll([this, level, request] {
        if (request == m_loadRequest) StartRoutine(LoadWhenListed(level, request));
    });
}

eng::Routine LevelManager::LoadWhenListed(int level, uint64_t request) {
    // The list may not have arrived, may be empty or hold entries the build does not package: wait for one
    // that loads rather than read past its end.
    while (!PickLevel(level)) {
        co_await eng::NextFrame();
        if (request != m_loadRequest) co_return;
    }
    m_activeLevel = PickLevel(level);
    m_lastLoadedLevel = level;
    kit::SceneHandler::Instance()->LoadSceneByName(
        level, m_activeLevel->clientID, [] { SendLevelGeneratedEvent(); }, false, false);
}

std::string LevelManager::GetCurrentLevelClientId() const { return m_activeLevel ? m_activeLevel->clientID : ""; }
