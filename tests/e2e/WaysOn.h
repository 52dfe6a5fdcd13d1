#pragma once

#include "e2e/AdsGame.h"
#include "platform/data/Value.h"
#include "support/GameRig.h"

#include <string>

namespace test {

/// The controls that lead on and buy, watch and agree to nothing, in the order a player tries them.
inline const char* const kWaysOn[] = {"Dismiss", "Collect", "Resume", "StartRace"};

/// A race is on: the game screen with nothing over it, the runner in the race, and its Restart at hand.
inline bool RaceOn(GameRig& rig) {
    const eng::Value state(rig.State());
    const eng::List* popups = state["popups"].AsList();
    return state["screen"].GetString() == "GameScreen" && (!popups || popups->empty()) && !state["advert"].GetBool() &&
           state["runner"].IsTable() && state["runner"]["state"].GetString() != "FINISHED" && Pressable("Restart");
}

/// Leads the game into a race by the ways on alone, tapping whichever shows, for at most `seconds` of game
/// time; true when a race is on. It touches nothing else: not the network, the focus or the server.
inline bool ReachRace(GameRig& rig, double seconds) {
    for (double waited = 0; waited < seconds && rig.IsRunning(); waited += 0.25) {
        if (RaceOn(rig)) return true;
        for (const char* way : kWaysOn) {
            if (Pressable(way)) {
                rig.Tap(way);
                break;
            }
        }
        rig.Wait(0.25);
    }
    return RaceOn(rig);
}

/// What is on screen, for a failure's message.
inline std::string OnScreen(GameRig& rig) {
    const eng::Value state(rig.State());
    std::string text = "screen " + state["screen"].GetString() + "; pop-ups:";
    if (const eng::List* l = state["popups"].AsList())
        for (const eng::Value& v : *l) text += " " + v.GetString();
    text += "; controls:";
    if (const eng::List* l = state["controls"].AsList())
        for (const eng::Value& v : *l) text += " " + v.GetString();
    text += "; texts:";
    if (const eng::List* l = state["texts"].AsList())
        for (const eng::Value& v : *l) text += " \"" + v.GetString() + "\"";
    if (state["runner"].IsTable()) text += "; runner " + state["runner"]["state"].GetString();
    return text;
}

}  // namespace test
