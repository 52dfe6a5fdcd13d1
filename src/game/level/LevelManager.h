#pragma once

#include "backend/server/ServerEvents.h"
#include "core/singletons/MonoSingleton.h"
#include "platform/scene/Event.h"
#include "settings/levels/LevelRecords.h"
#include "settings/levels/LevelServer.h"

#include <optional>
#include <string>
#include <vector>

/// Maps the player's level number onto the backend's level list (looping over the last levels once the list
/// runs out), loads that level's scene and announces it with `LevelGenerated`. Exactly one level scene is
/// loaded at a time: every load first unloads all.
class LevelManager : public core::MonoSingleton<LevelManager>, public settings::LevelServer::IDelegate {
public:
    using BasicDelegate = eng::Event<>;
    /// Raised one frame after a level scene has loaded: the first level, a reload and the next level.
    static BasicDelegate LevelGenerated;
    static void SendLevelGeneratedEvent() { LevelGenerated.Raise(); }

    // Authored.
    std::string m_characterPlayerModel = "Prefabs/Racers/CharacterPlayer";  ///< template of the player's racer
    std::string m_characterAIModel = "Prefabs/Racers/CharacterAI";          ///< template of the rival
    int m_testLevel = -1;  ///< 0 or more: this level number is loaded instead of the player's

    void FetchLevels();
    void LoadNextLevel();
    void LoadLevel(int level);
    void ResetLevel() { LoadLevel(m_lastLoadedLevel); }
    /// Past the end of the list the last `loopXLevels` levels repeat in order.
    int GetAdjustedLevelIndex(int realLevel) const;
    static int AdjustedIndex(int realLevel, int listLength, int loopXLevels);
    std::string GetCurrentLevelClientId() const;
    std::string GetLevelName() const { return GetCurrentLevelClientId(); }
    const settings::Level* ActiveLevel() const { return m_activeLevel.get(); }
    int LastLoadedLevel() const { return m_lastLoadedLevel; }
    const std::string& CharacterPlayerModel() const { return m_characterPlayerModel; }
    const std::string& CharacterAIModel() const { return m_characterAIModel; }

    void GetLevelsSuccess(const std::vector<std::shared_ptr<settings::Level>>& levels) override;
    void GetLevelsFail(const backend::ErrorTable&) override {}

    static LevelManager* Existing() { return Exist() ? Instance() : nullptr; }

    /// The level list the build was made with; it stands in while the backend's list has no entry to load.
    static constexpr const char* PACKAGED_LIST = "Configs/Levels.json";
    /// Real seconds a load waits for the first list before it takes the packaged one.
    static constexpr double LIST_WAIT_SECONDS = 5;

protected:
    void Init() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    /// The entry to load for a level number: the adjusted one when usable, else the next usable entry.
    std::shared_ptr<settings::Level> PickLevel(int level) const;
    std::shared_ptr<settings::Level> PickFrom(const std::vector<std::shared_ptr<settings::Level>>& list,
                                              int level) const;
    const std::vector<std::shared_ptr<settings::Level>>& PackagedList();
    eng::Routine LoadWhenListed(int level, uint64_t request);
    void ServerEvents_NewPlayer(std::shared_ptr<backend::Player>) { FetchLevels(); }

    std::vector<std::shared_ptr<settings::Level>> m_levelDatas;
    bool m_haveList = false;
    std::optional<std::vector<std::shared_ptr<settings::Level>>> m_packagedList;  ///< read on first need
    std::shared_ptr<settings::Level> m_activeLevel;
    std::unique_ptr<settings::LevelServer> m_levelServer;
    int m_lastLoadedLevel = 0;
    uint64_t m_loadRequest = 0;
};
