#include "app/TrialScene.h"

#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Statics.h"

namespace app {
namespace {

eng::Resettable<eng::Color> g_color{eng::Color{0.1f, 0.3f, 0.5f, 1}};

/// Tints the screen by where the finger is, and flips to warm colours while it is down.
class FingerTint : public eng::Component {
protected:
    void OnFrame() override {
        const auto& p = eng::Input::GetPointer();
        eng::Vec2 size = eng::Input::ScreenSize();
        float u = size.x > 0 ? p.position.x / size.x : 0, v = size.y > 0 ? p.position.y / size.y : 0;
        *g_color = p.down ? eng::Color{0.9f, 0.4f + 0.4f * v, 0.2f + 0.3f * u, 1}
                          : eng::Color{0.1f + 0.2f * u, 0.2f + 0.3f * v, 0.5f, 1};
        if (p.pressed) eng::Log::Info("finger down at {:.0f} {:.0f}", p.position.x, p.position.y);
        if (p.released) eng::Log::Info("finger up at {:.0f} {:.0f}", p.position.x, p.position.y);
    }
};

}  // namespace

void RegisterTrialScene() {
    eng::Scenes::Register(TRIAL_SCENE, [](eng::Scene&) { eng::Object::Create("FingerTint").Add<FingerTint>(); });
}

eng::Color TrialColor() { return *g_color; }

}  // namespace app
