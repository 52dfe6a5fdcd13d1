#include "desktop/window/EngineSystems.h"

#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"

namespace desktop {
namespace {

/// Applies the host's pointer reports at the start of the input phase.
class PointerSystem : public eng::EngineSystem {
public:
    void OnPhase(eng::FramePhase phase) override {
        if (phase == eng::FramePhase::Input) eng::Input::BeginFrame();
    }
};

}  // namespace

void AddEngineSystems(std::unique_ptr<eng::RenderBackend> backend) {
    eng::Engine& engine = eng::Engine::Get();
    engine.AddSystem<PointerSystem>();
    engine.AddSystem<eng::RenderSystem>(std::move(backend));
}

}  // namespace desktop
