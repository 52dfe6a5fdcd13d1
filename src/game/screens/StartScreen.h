#pragma once

#include "core/screens/ScreenManager.h"

namespace eng {
class Text;
}

/// The home screen before each race: the level, the upgrades and the character; a tap anywhere starts.
class StartScreen : public core::Screen {
public:
    // Authored.
    eng::Ref<eng::Text> m_levelText;

    /// Bound to the full-screen tap control.
    void StartGame();
    bool IsTouchOverUI() const;
    bool Started() const { return m_started; }

protected:
    void OnFirstFrame() override;

private:
    bool m_started = false;
};

/// Shown by nothing in the game; leads back to the start screen.
class GameOverScreen : public core::Screen {
public:
    void ResetGame();
};

/// Shown by nothing in the game.
class LevelSelectScreen : public core::Screen {};
