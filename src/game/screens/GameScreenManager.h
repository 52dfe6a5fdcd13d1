#pragma once

#include <string>

namespace core {
class Screen;
}

/// The game's screens by identifier: their packaged templates, pushed, replaced and popped on the
/// framework's screen stack.
class GameScreenManager {
public:
    GameScreenManager() = delete;

    enum ScreenID { NONE = 0, START_SCREEN = 1, GAME_SCREEN = 2, LEVEL_COMPLETE = 3, GAME_OVER = 4, LEVEL_SELECT = 5 };

    static const std::string& GetScreenDir(ScreenID id);
    static core::Screen* PushScreen(ScreenID id, bool pushBehind = false);
    static core::Screen* ReplaceScreen(ScreenID id, bool pushBehind = false);
    static void PopScreen();
};
