/*
 * Publishes the state of the running game as named probe fields, each backed by a function that
 * looks up the live objects when it is called. Nothing found is kept between calls, so a field
 * stays valid across level and scene changes. Where the object behind a field may be absent, the
 * function returns an empty value or, for the screen, an empty string. The helpers above the
 * registration turn positions, class names and the pop-up stack into plain values.
 */
#include "game/hooks/DriverFields.h"

#include "core/facade/Vantrel.h"
#include "core/facade/Zudorova.h"
#include "core/popups/PopUpBase.h"
#include "core/screens/ScreenManager.h"
#include "core/singletons/MonoSingleton.h"
#include "game/foam/FoamManager.h"
#include "game/foam/Globule.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/pilot/Pilot.h"
#include "game/rival/CharacterAI.h"
#include "game/runner/CharacterPlayer.h"
#include "kit/bank/SimpleBank.h"
#include "kit/progress/GameProgressManager.h"
#include "kit/save/BucketGameplaySubmodule.h"
#include "platform/app/DriverProbe.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <typeinfo>

namespace {
eng::Value Position(eng::Vec3 p) { return eng::Value(eng::List{eng::Value(p.x), eng::Value(p.y), eng::Value(p.z)}); }

// The class a host knows a screen or pop-up by: its own name, without the namespace it lives in.
std::string ClassName(const eng::Component& c) {
    // Works on the object's dynamic type, so a base reference still gives the derived class:
    // "core::ui::Shop" becomes "Shop", and a name without "::" is kept whole.
    std::string name = core::detail::ReadableTypeName(typeid(c));
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The open pop-ups, topmost last: later ones sort above earlier ones on the same canvas.
eng::Value OpenPopups() {
    std::vector<core::PopUpBase*> popups;
    eng::Engine::Get().FindAll(popups);
    // A pop-up that is already closing is left out, and this has to come before the indices below
    // are taken.
    std::erase_if(popups, [](const core::PopUpBase* p) { return p->IsClosing(); });
    std::vector<std::pair<int, size_t>> order;
    for (size_t i = 0; i < popups.size(); ++i) {
        const eng::Canvas* canvas = popups[i]->Owner().Get<eng::Canvas>();
        order.emplace_back(canvas ? canvas->m_sortingOrder : 0, i);
    }
    // Pairs compare by sorting order first and index second, so pop-ups with equal order keep the
    // sequence in which they were found. Orders 5, 0, 5 give the indices 1, 0, 2. A pop-up without
    // a canvas counts as order 0.
    std::sort(order.begin(), order.end());
    eng::List names;
    for (auto [sorting, i] : order) names.emplace_back(ClassName(*popups[i]));
    return eng::Value(std::move(names));
}
}  // namespace

void RegisterDriverFields() {
    using eng::DriverProbe;
    using eng::Value;
    DriverProbe::SetField("screen", [] {
        const core::Screen* top =
            core::ScreenManager::Exist() ? core::ScreenManager::Instance()->GetCurrentScreen() : nullptr;
        return Value(top ? ClassName(*top) : std::string());
    });
    DriverProbe::SetField("popups", OpenPopups);
    // The saved progress number, available without a level in play; "levelId" instead needs an
    // active level and is empty without one.
    DriverProbe::SetField("level", [] { return Value(int32_t(kit::GameProgressManager::CurrentLevel())); });
    DriverProbe::SetField("levelId", [] {
        const LevelManager* levels = LevelManager::Existing();
        return levels && levels->ActiveLevel() ? Value(levels->GetCurrentLevelClientId()) : Value();
    });
    DriverProbe::SetField("coins", [] {
        if (kit::SimpleBank::Exist()) return Value(kit::SimpleBank::Instance()->Money());
        // Until something pays or spends, the bank is not made; the balance is what was saved, once save data
        // has loaded (the core's access is set after that).
        if (!core::Zudorova::Core()) return Value();
        return Value(Vantrel::GetLong(kit::BucketGameplaySubmodule::SIMPLE_BANK_MONEY, 0));
    });
    DriverProbe::SetField("foam", [] { return Value(FoamManager::GetFoamLevel()); });
    DriverProbe::SetField("globules", [] { return Value(int32_t(Globule::Count())); });
    DriverProbe::SetField("runner", [] {
        const Level* level = Level::Instance();
        const CharacterPlayer* runner = level ? level->GetPlayer() : nullptr;
        // Covers both the lack of a level and a level that has no player, so the host gets either
        // the whole table or an empty value.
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
