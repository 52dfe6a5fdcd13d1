#pragma once

#include "core/singletons/MonoSingleton.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Canvas.h"

#include <string_view>
#include <vector>

namespace core {

/// Base of the game's full-screen views. Both hooks pop the screen.
class Screen : public BaseBehaviour {
public:
    virtual void OnBackPressed();
    virtual void OnBlackClicked();
};

/// The stack of full-screen views under one root canvas: the top is visible; replaced and popped screens are
/// destroyed at the swap that follows.
class ScreenManager : public MonoSingleton<ScreenManager> {
public:
    /// Screens come from templates by path; an unknown path changes nothing and gives null.
    Screen* PushScreen(std::string_view path, bool pushBehind = false);
    /// Needs a screen on the stack.
    Screen* ReplaceScreen(std::string_view path, bool pushBehind = false);
    Screen* ReplaceAllScreens(std::string_view path) { return ReplaceScreenAtStackLevel(path, 0); }
    /// Pops until `stackLevel` screens remain, then pushes. Needs a screen on the stack.
    Screen* ReplaceScreenAtStackLevel(std::string_view path, int stackLevel);
    /// Needs a screen on the stack. The screen that becomes the top keeps its activation.
    void PopScreen();

    const std::vector<eng::Ref<Screen>>& GetScreenStack() const { return m_screenStack; }
    int GetScreenStackCount() const { return int(m_screenStack.size()); }
    Screen* GetCurrentScreen() const { return m_screenStack.empty() ? nullptr : m_screenStack.back().Get(); }
    void SetRootCanvas(eng::Canvas* canvas) { m_canvas = canvas; }
    eng::Canvas* GetCanvas() const { return m_canvas.Get(); }
    eng::Vec2 GetCanvasRefResolution() const;
    eng::Vec2 GetCanvasResolution() const;

protected:
    void Init() override {}

private:
    Screen* Instantiate(std::string_view path);
    void DoScreenSwap(Screen* previous, Screen* next);

    eng::Ref<eng::Canvas> m_canvas;
    std::vector<eng::Ref<Screen>> m_screenStack;
    std::vector<eng::Ref<Screen>> m_screensToDestory;
};

}  // namespace core
