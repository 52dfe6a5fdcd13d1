/*
 * Prepares a race world for tests and drives it. SetUp loads the packaged settings, publishes them
 * to the game and registers upgrades and racers on top of the kit's engine. Tests then build a
 * level from pieces with P and Track, hand the resulting object to MakeRunner, and step frames
 * through RunUntil.
 */
#include "RaceFixture.h"

#include "content/game/Levels.h"
#include "content/game/Racers.h"
#include "core/facade/GameSettingsAccess.h"
#include "game/race/GameLayers.h"
#include "game/race/GameUpgrades.h"
#include "game/runner/CharacterPlayer.h"
#include "kit/upgrades/UpgradeManager.h"
#include "platform/data/Json.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/storage/Resources.h"
#include "settings/document/GameSettingsRecord.h"

namespace test {

void RaceFixture::SetUp() {
    KitFixture::SetUp();
    GameLayers::Register();
    auto json = eng::Json::Decode(eng::Resources::RequireText("Configs/GameSettings.json"));
    ASSERT_TRUE(json && json->IsTable());
    m_settings = std::make_shared<settings::GameSettings>();
    m_settings->ParseResponse(*json->AsTable(), true);
    // The provider holds its own reference to the same document, so a change made later through
    // m_settings is seen by whoever asks the provider.
    auto document = m_settings;
    core::InitialiseGameSettingsZudorova([document] { return document; });
    // Read during SetUp, so a derived fixture has to clear the flag in its constructor.
    if (m_registerUpgrades) {
        kit::UpgradeManager* economy = kit::UpgradeManager::Instance();
        economy->Register(GameUpgrades::SPEED, *m_settings->upgradeSettings->speedUpgradeSettings, 0);
        economy->Register(GameUpgrades::FOAM, *m_settings->upgradeSettings->foamUpgradeSettings, 0);
    }
    content::RegisterRacers();
}

LevelFile::Piece RaceFixture::P(LevelFile::Kind kind,
                                std::initializer_list<std::pair<LevelFile::Field, float>> values) {
    LevelFile::Piece p;
    p.kind = kind;
    // Fields left out keep the piece's defaults; a field listed twice ends with its last value.
    for (auto [f, v] : values) p.values[size_t(f)] = v;
    return p;
}

eng::Object& RaceFixture::Track(std::vector<LevelFile::Piece> pieces) {
    LevelFile level;
    // Counting up gives each track in a test its own id: test_track_0, then test_track_1.
    level.id = "test_track_" + std::to_string(m_tracks++);
    level.world = "harbour";
    level.pieces = std::move(pieces);
    content::RegisterLevel(level);
    eng::Object* track = eng::Templates::Instantiate(content::TrackTemplate(level.id));
    return *track;
}

CharacterPlayer& RaceFixture::MakeRunner(eng::Object& track) {
    eng::Object* spawn = track.Find("Spawn");
    eng::Object* runner =
        eng::Templates::Instantiate("Prefabs/Racers/CharacterPlayer", spawn->Position(), eng::kIdentity);
    return *runner->Get<CharacterPlayer>();
}

bool RaceFixture::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double until = eng::Time::GameTime() + seconds;
    while (eng::Time::GameTime() < until) {
        // The frame comes before the check, so a condition that already holds still costs one
        // frame; with zero seconds nothing runs and the result is false.
        Frame();
        if (condition()) return true;
    }
    return false;
}

}  // namespace test
