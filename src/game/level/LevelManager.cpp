/*
 * Runs two independent flows that meet in LoadWhenListed: the level list arrives through
 * GetLevelsSuccess, while LoadLevel unloads the scenes and then waits, frame by frame, for an
 * entry that can be loaded. Once one is found, its scene is loaded and LevelGenerated is raised.
 * The packaged list steps in when the fetched one is unusable or late. A request counter lets only
 * the newest load go on.
 */
#include "game/level/LevelManager.h"

#include "game/race/Tuning.h"
#include "kit/progress/GameProgressManager.h"
#include "kit/scenes/SceneHandler.h"
#include "platform/data/Json.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/storage/Resources.h"

#include <map>

LevelManager::BasicDelegate LevelManager::LevelGenerated;

namespace {

// The list the build was made with, as the designers authored it: the same documents that seed the backend
// snapshot of a first start, in their authored order.
std::vector<std::shared_ptr<settings::Level>> ReadPackagedList() {
    std::vector<std::shared_ptr<settings::Level>> levels;
    const std::optional<std::string> text = eng::Resources::Text(LevelManager::PACKAGED_LIST);
    // A missing or undecodable document gives an empty list, which PickFrom answers with null.
    const std::optional<eng::Value> json = text ? eng::Json::Decode(*text) : std::nullopt;
    if (!json) return levels;
    // The tables point into `json`, which lives until the function returns. If an object_id
    // appears twice, the later document wins.
    std::map<std::string, const eng::Table*> byId;
    if (const eng::List* documents = (*json)["levels"].AsList())
        for (const eng::Value& document : *documents)
            if (const eng::Table* table = document.AsTable()) byId[document["object_id"].GetString()] = table;
    if (const eng::List* ids = (*json)["level_order"]["ordered_level_ids"].AsList()) {
        for (const eng::Value& id : *ids) {
            auto found = byId.find(id.GetString());
            // An ordered id without a document is skipped, so later levels move up one place.
            if (found == byId.end()) continue;
            auto level = std::make_shared<settings::Level>();
            level->ParseResponse(*found->second, true);
            levels.push_back(std::move(level));
        }
    }
    return levels;
}

}  // namespace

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

// An empty list counts as arrived too, which ends the wait for the timeout. The level in play is
// not reloaded; m_activeLevel keeps its own share of the entry if the list is replaced.
void LevelManager::GetLevelsSuccess(const std::vector<std::shared_ptr<settings::Level>>& levels) {
    m_levelDatas = levels;
    m_haveList = true;
}

void LevelManager::LoadNextLevel() {
    LoadLevel(m_testLevel >= 0 ? m_testLevel : kit::GameProgressManager::CurrentLevel());
}

int LevelManager::AdjustedIndex(int realLevel, int listLength, int loopXLevels) {
    // A step of at least 1 guarantees that the loop below ends.
    const int x = loopXLevels > 1 ? loopXLevels : 1;
    // With 10 levels and a loop of 4, level 10 becomes 6, 13 becomes 9, and 14 drops twice to 6.
    int i = realLevel;
    while (i > listLength - 1) i -= x;
    // An empty list drives the index below zero, as does a negative level; both end at 0.
    return std::max(i, 0);
}

int LevelManager::GetAdjustedLevelIndex(int realLevel) const {
    const auto* gameplay = Tuning::Gameplay();
    return AdjustedIndex(realLevel, int(m_levelDatas.size()), gameplay ? gameplay->loopXLevels : 0);
}

std::shared_ptr<settings::Level> LevelManager::PickFrom(const std::vector<std::shared_ptr<settings::Level>>& list,
                                                        int level) const {
    const int n = int(list.size());
    if (n == 0) return nullptr;
    const auto* gameplay = Tuning::Gameplay();
    const int first = AdjustedIndex(level, n, gameplay ? gameplay->loopXLevels : 0);
    // Tries each entry once, starting at the adjusted one and wrapping past the end to the front.
    for (int k = 0; k < n; ++k) {
        const auto& entry = list[size_t((first + k) % n)];
        if (entry && eng::Scenes::CanLoad(entry->clientID)) return entry;
    }
    return nullptr;
}

std::shared_ptr<settings::Level> LevelManager::PickLevel(int level) const { return PickFrom(m_levelDatas, level); }

const std::vector<std::shared_ptr<settings::Level>>& LevelManager::PackagedList() {
    if (!m_packagedList) m_packagedList = ReadPackagedList();
    return *m_packagedList;
}

void LevelManager::LoadLevel(int level) {
    // When loads follow each other quickly, the older callback finds a newer number and starts
    // nothing.
    const uint64_t request = ++m_loadRequest;
    kit::SceneHandler::Instance()->UnloadAll([this, level, request] {
        if (request == m_loadRequest) StartRoutine(LoadWhenListed(level, request));
    });
}

eng::Routine LevelManager::LoadWhenListed(int level, uint64_t request) {
    // The list may not have arrived yet, or hold only entries that the build cannot load (an empty order,
    // client ids it does not package, ids without documents). Such a list is kept in the backend snapshot and
    // would stop every later start too, so the packaged list stands in until a usable one arrives.
    const double asked = eng::Time::UnscaledTime();
    std::shared_ptr<settings::Level> entry = PickLevel(level);
    while (!entry) {
        // A list that arrived without a usable entry brings in the packaged one at once; otherwise
        // it takes the timeout. If the packaged list has nothing to load either, the loop keeps
        // polling each frame for a new list.
        if (m_haveList || eng::Time::UnscaledTime() - asked >= LIST_WAIT_SECONDS) {
            entry = PickFrom(PackagedList(), level);
            if (entry) {
                eng::Log::Warning("level list: {}; level {} comes from the packaged list",
                                  m_haveList ? "no entry of the backend's list can be loaded" : "no list arrived",
                                  level);
                break;
            }
        }
        co_await eng::NextFrame();
        // Must come straight after the wait: a newer load may have begun meanwhile, and going on
        // would overwrite its active level and load a second scene.
        if (request != m_loadRequest) co_return;
        entry = PickLevel(level);
    }
    m_activeLevel = entry;
    // Keeps the number as asked, not the adjusted index, so ResetLevel goes through the same
    // mapping again. Both fields are set before the load so that LevelGenerated listeners read the
    // new level.
    m_lastLoadedLevel = level;
    kit::SceneHandler::Instance()->LoadSceneByName(
        level, m_activeLevel->clientID, [] { SendLevelGeneratedEvent(); }, false, false);
}

std::string LevelManager::GetCurrentLevelClientId() const { return m_activeLevel ? m_activeLevel->clientID : ""; }
