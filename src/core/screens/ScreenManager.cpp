/*
 * Keeps a stack of screens and swaps the visible one. Each change creates the new screen first,
 * then edits the stack, and ends in DoScreenSwap, which hides the previous top and destroys the
 * screens queued in m_screensToDestory. A screen that cannot be created therefore leaves the stack
 * as it was. Push leaves the old top on the stack, hidden, while replace and pop queue it for
 * destruction.
 */
#include "core/screens/ScreenManager.h"

#include "platform/scene/Scene.h"

namespace core {

void Screen::OnBackPressed() { ScreenManager::Instance()->PopScreen(); }
void Screen::OnBlackClicked() { ScreenManager::Instance()->PopScreen(); }

Screen* ScreenManager::Instantiate(std::string_view path) {
    if (!eng::Templates::Exists(path)) return nullptr;
    eng::Canvas* canvas = m_canvas.Get();
    eng::Object* object = eng::Templates::Instantiate(path, canvas ? &canvas->Owner() : nullptr);
    Screen* screen = object ? object->Get<Screen>() : nullptr;
    // A template without a Screen component would otherwise leave a stray object under the canvas.
    if (object && !screen) eng::Object::Destroy(*object);
    return screen;
}

void ScreenManager::DoScreenSwap(Screen* previous, Screen*) {
    if (previous) previous->Owner().SetActive(false);
    for (auto& screen : m_screensToDestory)
        if (Screen* s = screen.Get()) eng::Object::Destroy(s->Owner());
    m_screensToDestory.clear();
}

Screen* ScreenManager::PushScreen(std::string_view path, bool pushBehind) {
    Screen* screen = Instantiate(path);
    if (!screen) return nullptr;
    // Read before the new screen goes on the stack, or it would return the new screen itself.
    Screen* previous = GetCurrentScreen();
    m_screenStack.emplace_back(screen);
    if (pushBehind && previous) screen->Owner().SetSiblingIndex(previous->Owner().SiblingIndex());
    DoScreenSwap(previous, screen);
    return screen;
}

Screen* ScreenManager::ReplaceScreen(std::string_view path, bool pushBehind) {
    if (m_screenStack.empty()) return nullptr;
    Screen* screen = Instantiate(path);
    if (!screen) return nullptr;
    Screen* previous = m_screenStack.back().Get();
    m_screenStack.pop_back();
    if (pushBehind && previous) screen->Owner().SetSiblingIndex(previous->Owner().SiblingIndex());
    m_screensToDestory.emplace_back(previous);
    m_screenStack.emplace_back(screen);
    DoScreenSwap(previous, screen);
    return screen;
}

Screen* ScreenManager::ReplaceScreenAtStackLevel(std::string_view path, int stackLevel) {
    if (m_screenStack.empty()) return nullptr;
    Screen* screen = Instantiate(path);
    if (!screen) return nullptr;
    Screen* previous = m_screenStack.back().Get();
    // With A, B, C on the stack and level 1, C and B are queued and A stays, so the new screen
    // makes it A, D. A level at or above the present size removes nothing, and the call then acts
    // as a push.
    while (int(m_screenStack.size()) > stackLevel) {
        m_screensToDestory.push_back(m_screenStack.back());
        m_screenStack.pop_back();
    }
    m_screenStack.emplace_back(screen);
    DoScreenSwap(previous, screen);
    return screen;
}

void ScreenManager::PopScreen() {
    if (m_screenStack.empty()) return;
    Screen* popped = m_screenStack.back().Get();
    m_screensToDestory.push_back(m_screenStack.back());
    m_screenStack.pop_back();
    DoScreenSwap(popped, nullptr);
}

eng::Vec2 ScreenManager::GetCanvasRefResolution() const {
    eng::Canvas* canvas = m_canvas.Get();
    // Without a root canvas the size is zero, so check before dividing by it.
    return canvas ? canvas->m_referenceResolution : eng::Vec2(0);
}

eng::Vec2 ScreenManager::GetCanvasResolution() const {
    eng::Canvas* canvas = m_canvas.Get();
    return canvas ? canvas->Size() : eng::Vec2(0);
}

}  // namespace core
