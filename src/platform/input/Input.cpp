/*
 * Keeps the pointer and screen state that the host reports. Pointer changes wait in a queue until
 * BeginFrame replays them in order, so what GetPointer shows stays steady between two calls,
 * unless ResetInputState or a reset clears it. Screen values take effect at once.
 */
#include "platform/input/Input.h"

#include "platform/scene/Statics.h"

#include <vector>

namespace eng {
namespace {
struct State {
    Input::Pointer pointer;
    struct Change {
        bool down;
        Vec2 position;
    };
    std::vector<Change> changes;
    Vec2 screen{540, 960};
    float dpi = 160;
    Rect safe{0, 0, 540, 960};
};
State g_state;
[[maybe_unused]] const int g_reset = Statics::AtReset([] { g_state = State{}; });
}  // namespace

const Input::Pointer& Input::GetPointer() { return g_state.pointer; }
Vec2 Input::ScreenSize() { return g_state.screen; }
float Input::Dpi() { return g_state.dpi; }
Rect Input::SafeArea() { return g_state.safe; }

// Queued changes go too; otherwise a press reported before this call would come back at the next
// BeginFrame.
void Input::ResetInputState() {
    g_state.pointer = Pointer{};
    g_state.changes.clear();
}

void Input::HostPointer(bool down, Vec2 position) { g_state.changes.push_back({down, position}); }

void Input::HostScreen(Vec2 size, float dpi, Rect safeArea) {
    g_state.screen = size;
    g_state.dpi = dpi;
    g_state.safe = safeArea;
}

void Input::BeginFrame() {
    Pointer& p = g_state.pointer;
    p.pressed = false;
    p.released = false;
    // A press and a release within one frame still count as both.
    for (const auto& c : g_state.changes) {
        // Only a change of state counts, so repeated "down" reports while dragging move position
        // but leave pressPosition alone.
        if (c.down && !p.down) {
            p.pressed = true;
            p.pressPosition = c.position;
        }
        if (!c.down && p.down) p.released = true;
        p.down = c.down;
        p.position = c.position;
    }
    g_state.changes.clear();
}

}  // namespace eng
