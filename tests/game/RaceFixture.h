#pragma once

#include "game/hooks/ProjectSaveDataInterface.h"
#include "game/level/LevelFile.h"
#include "kit/KitFixture.h"

#include <functional>
#include <memory>

namespace settings {
class GameSettings;
}
class CharacterPlayer;

namespace test {

/// A running engine with the save data and the game's buckets in it, the game's layers, the packaged settings
/// document, the registered upgrades and the game's templates: enough to put a track and a runner in the world
/// and race them.
class RaceFixture : public KitFixture {
protected:
    RaceFixture() { m_projectBuckets = &m_gameBuckets; }
    void SetUp() override;

    /// Builds a track for the pieces at the origin and returns it.
    eng::Object& Track(std::vector<LevelFile::Piece> pieces);
    /// The player's runner on the track's spawn point.
    CharacterPlayer& MakeRunner(eng::Object& track);
    static LevelFile::Piece P(LevelFile::Kind kind,
                              std::initializer_list<std::pair<LevelFile::Field, float>> values = {});
    /// Runs frames until the condition holds or the seconds of game time pass; true when it held.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    std::shared_ptr<settings::GameSettings> m_settings;
    bool m_registerUpgrades = true;  ///< off when the game's own manager registers them
    int m_tracks = 0;

private:
    ProjectSaveDataInterface m_gameBuckets;  ///< the boot's save-data plug-in, which adds the kit's and the game's
};

}  // namespace test
