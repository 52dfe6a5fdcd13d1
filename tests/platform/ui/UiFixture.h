#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

#include <string>

namespace test {

/// A portrait screen with helpers to build canvases and boxes and to touch them.
class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SetScreen({540, 960});
    }

    static void SetScreen(eng::Vec2 size, eng::Rect safe = {}) {
        if (safe.width == 0) safe = {0, 0, size.x, size.y};
        eng::Input::HostScreen(size, 160, safe);
    }

    static eng::Object& MakeCanvas(std::string name, int sortingOrder = 0) {
        eng::Object& o = eng::Object::Create(std::move(name));
        o.Add<eng::Canvas>().m_sortingOrder = sortingOrder;
        o.Add<eng::RectTransform>();
        return o;
    }

    /// A box anchored at the parent's centre, `size` canvas units, its centre at `position`.
    static eng::Object& MakeBox(eng::Object& parent, std::string name, eng::Vec2 size, eng::Vec2 position = {0, 0}) {
        eng::Object& o = eng::Object::Create(std::move(name), &parent);
        o.Add<eng::RectTransform>().Place({0.5f, 0.5f}, size, position);
        o.Add<eng::Image>();
        return o;
    }

    static eng::Button& MakeButton(eng::Object& parent, std::string name, eng::Vec2 size, eng::Vec2 position = {0, 0}) {
        return MakeBox(parent, std::move(name), size, position).Add<eng::Button>();
    }

    /// Presses at a screen pixel (origin bottom left) for one frame and releases at `to` (default: same).
    void Tap(eng::Vec2 at, std::optional<eng::Vec2> to = std::nullopt) {
        eng::Input::HostPointer(true, at);
        Frame();
        eng::Input::HostPointer(false, to.value_or(at));
        Frame();
    }

    static std::string HitName(eng::Vec2 at) {
        eng::UiSystem::Get().Refresh();
        eng::Graphic* g = eng::EventSystem::HitTest(at);
        return g ? g->Name() : "";
    }
};

}  // namespace test
