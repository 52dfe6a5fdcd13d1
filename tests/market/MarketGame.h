#pragma once

#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/GameRig.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// The real game on the rig, launched again and again on one home as a player would: the consent card of the
/// first launch is answered, and pictures go where MARKET_SHOTS points, for a person to look at.
class MarketGame {
public:
    explicit MarketGame(const TempFolder& home) : m_home(home) {}

    void Launch() {
        GameRigOptions options;
        options.home = m_home.Path();
        m_rig = std::make_unique<GameRig>(options);
        m_rig->Wait(4);
        if (Has("TickBox")) m_rig->Tap("Dismiss");
        m_rig->Wait(2);
    }
    void Relaunch() {
        m_rig->Quit();
        m_rig.reset();
        Launch();
    }
    GameRig& Rig() { return *m_rig; }

    static bool Has(const std::string& control) {
        const std::vector<std::string> controls = eng::UiSystem::Get().PressableControls();
        return std::find(controls.begin(), controls.end(), control) != controls.end();
    }
    bool WaitFor(const std::string& control, double seconds) {
        for (double waited = 0; waited < seconds && !Has(control); waited += 0.25) m_rig->Wait(0.25);
        return Has(control);
    }
    /// A press and release at the middle of the object's rectangle, through the ordinary hit test.
    void PressOn(const eng::Object& object) {
        const eng::Rect rect = object.Get<eng::RectTransform>()->ScreenRect();
        m_rig->Press({rect.x + rect.width / 2, GameRig::HEIGHT - (rect.y + rect.height / 2)});
        m_rig->Wait(0.1);
        m_rig->Release();
        m_rig->Wait(0.5);
    }
    /// The first active component of that kind, or null.
    template <class T>
    static T* Shown() {
        return eng::Engine::Get().FindFirst<T>();
    }
    void Shot(const char* name) {
        if (const char* folder = std::getenv("MARKET_SHOTS")) m_rig->Shot(std::filesystem::path(folder) / name);
    }

private:
    const TempFolder& m_home;
    std::unique_ptr<GameRig> m_rig;
};

}  // namespace test
