#pragma once

#include "kit/bank/SimpleBank.h"
#include "platform/ui/UiSystem.h"
#include "support/GameRig.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// The control of that name can be pressed now.
inline bool Pressable(const std::string& control) {
    const std::vector<std::string> controls = eng::UiSystem::Get().PressableControls();
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

/// The real game on the rig, with the stand-in adverts answering as device.json says, played by finger:
/// the consent card is answered, races are won by the pilot and the screens are left through their controls.
class AdsGame {
public:
    /// `adverts` is device.json's value ("fill", "noFill", "fail", "lateReward").
    /// `preferences`, when given, is the saved data the game finds at its first launch.
    explicit AdsGame(const std::string& adverts, uint64_t seed = 1, const std::string& preferences = "") {
        m_home.Write("config/pellomar/device.json", "{\"adverts\": \"" + adverts + "\"}");
        if (!preferences.empty()) m_home.Write("data/pellomar/preferences.json", preferences);
        m_options.home = m_home.Path();
        m_options.seed = seed;
        Launch();
    }

    /// Quits the game and launches it again on the same folders, as the player coming back does.
    void Relaunch() {
        m_rig.reset();
        Launch();
    }

    GameRig& Rig() { return *m_rig; }

    bool Has(const std::string& control) { return Pressable(control); }
    /// Runs until the control can be pressed, at most `seconds` of game time.
    bool WaitFor(const std::string& control, double seconds) {
        for (double waited = 0; waited < seconds && m_rig->IsRunning(); waited += 0.25) {
            if (Has(control)) return true;
            m_rig->Wait(0.25);
        }
        return Has(control);
    }
    /// Taps the control; a failed tap fails the calling test.
    bool Tap(const std::string& control) {
        std::optional<std::string> why = m_rig->Tap(control);
        return !why.has_value();
    }

    /// The pilot races from the start screen (or a race on) to the level-complete screen's offer.
    bool FinishRace() {
        // A pop-up over the start screen (an offer, a notice) is closed first.
        for (int tries = 0; tries < 10 && !Has("StartRace") && Has("Dismiss"); ++tries) {
            Tap("Dismiss");
            m_rig->Wait(0.5);
        }
        if (Has("StartRace")) Tap("StartRace");
        m_rig->SetAutoplay(true);
        // The pilot can get stuck on a hard level: a race that runs too long is started again.
        bool done = false;
        for (int attempt = 0; attempt < 3 && !done; ++attempt) {
            if (attempt > 0 && Has("Restart")) Tap("Restart");
            done = WaitFor("Double", 90) || Has("Triple");
        }
        m_rig->SetAutoplay(false);
        return done;
    }

    /// Leaves the level-complete screen for the start screen by whatever way out shows: an advert's or a
    /// pop-up's Dismiss, or Collect. False when the start screen does not come within `seconds`.
    bool LeaveToStart(double seconds) {
        for (double waited = 0; waited < seconds && m_rig->IsRunning(); waited += 0.5) {
            if (Has("StartRace")) return true;
            if (Has("Dismiss"))
                Tap("Dismiss");
            else if (Has("Collect"))
                Tap("Collect");
            m_rig->Wait(0.5);
        }
        return Has("StartRace");
    }

    /// What is on screen, for a failure's message: the pressable controls and the visible texts.
    std::string Screen() {
        std::string text = "controls:";
        for (const std::string& c : eng::UiSystem::Get().PressableControls()) text += " " + c;
        text += "; texts:";
        for (const std::string& t : eng::UiSystem::Get().VisibleTexts()) text += " \"" + t + "\"";
        return text;
    }

    int64_t Coins() { return kit::SimpleBank::Exist() ? kit::SimpleBank::Instance()->Money() : 0; }
    /// The amount the level-complete screen shows as earned.
    int64_t Earned() {
        const std::vector<std::string> texts = eng::UiSystem::Get().VisibleTexts();
        auto at = std::find(texts.begin(), texts.end(), "YOU EARNED");
        return at != texts.end() && at + 1 != texts.end() ? std::stoll(*(at + 1)) : -1;
    }
    bool AdvertUp() { return m_rig->State().Find("advert")->GetBool(); }

private:
    void Launch() {
        m_rig = std::make_unique<GameRig>(m_options);
        m_rig->Wait(3);
        // The consent card of a first launch.
        if (Has("TickBox")) m_rig->Tap("Dismiss");
        m_rig->Wait(1);
    }

    TempFolder m_home;
    GameRigOptions m_options;
    std::unique_ptr<GameRig> m_rig;
};

}  // namespace test
