#include "game/hooks/DriverFields.h"

#include "game/foam/FoamManager.h"
#include "game/foam/Globule.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/pilot/Pilot.h"
#include "game/rival/CharacterAI.h"
#include "game/runner/CharacterPlayer.h"
#include "kit/progress/GameProgressManager.h"
#include "platform/app/DriverProbe.h"

namespace {
eng::Value Position(eng::Vec3 p) { return eng::Value(eng::List{eng::Value(p.x), eng::Value(p.y), eng::Value(p.z)}); }
}  // namespace

void RegisterDriverFields() {
    using eng::DriverProbe;
    using eng::Value;
    DriverProbe::SetField("level", [] { return Value(int32_t(kit::GameProgressManager::CurrentLevel())); });
    DriverProbe::SetField("levelId", [] {
        const LevelManager* levels = LevelManager::Existing();
        return levels && levels->ActiveLevel() ? Value(levels->GetCurrentLevelClientId()) : Value();
    });
    DriverProbe::SetField("foam", [] { return Value(FoamManager::GetFoamLevel()); });
    DriverProbe::SetField("globules", [] { return Value(int32_t(Globule::Count())); });
    DriverProbe::SetField("runner", [] {
        const Level* level = Level::Instance();
        const CharacterPlayer* runner = level ? level->GetPlayer() : nullptr;
        if (!runner) return Value();
        return Value(eng::Table{{"state", Value(std::string(CharacterPlayer::StateName(runner->GetState())))},
                                {"position", Position(runner->Owner().Position())}});
    });
    DriverProbe::SetField("rival", [] {
        const Level* level = Level::Instance();
        const CharacterAI* rival = level ? level->GetAI() : nullptr;
        if (!rival) return Value();
        return Value(eng::Table{{"position", Position(rival->Owner().Position())}});
    });
    Pilot::Install(1);
}
