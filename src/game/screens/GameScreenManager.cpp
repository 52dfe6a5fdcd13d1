/*
 * Maps each screen identifier to the path of its packaged template and forwards push, replace and
 * pop to the framework's screen stack.
 */
#include "game/screens/GameScreenManager.h"

#include "core/screens/ScreenManager.h"

#include <array>

const std::string& GameScreenManager::GetScreenDir(ScreenID id) {
    // Indexed by the numeric value of ScreenID, so the order here must follow the enum.
    static const std::array<std::string, 6> ScreenDir = {
        "NONE",
        "Prefabs/Screens/StartScreen",
        "Prefabs/Screens/GameScreen",
        "Prefabs/Screens/LevelCompleteScreen",
        "Prefabs/Screens/GameOverScreen",
        "Prefabs/Screens/LevelSelectScreen",
    };
    // An identifier past the table falls back to entry 0, "NONE"; a negative one becomes a huge
    // size_t and lands there too.
    return ScreenDir[size_t(id) < ScreenDir.size() ? size_t(id) : 0];
}

core::Screen* GameScreenManager::PushScreen(ScreenID id, bool pushBehind) {
    return core::ScreenManager::Instance()->PushScreen(GetScreenDir(id), pushBehind);
}

core::Screen* GameScreenManager::ReplaceScreen(ScreenID id, bool pushBehind) {
    return core::ScreenManager::Instance()->ReplaceScreen(GetScreenDir(id), pushBehind);
}

void GameScreenManager::PopScreen() { core::ScreenManager::Instance()->PopScreen(); }
