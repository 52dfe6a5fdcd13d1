#include "desktop/window/EngineSystems.h"

#include "desktop/media/VideoModule.h"
#include "desktop/net/CurlTransport.h"
#include "desktop/services/DesktopServices.h"
#include "desktop/web/WebViewModule.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/DeviceConfig.h"
#include "platform/net/Http.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UiSystem.h"

namespace desktop {

void AddEngineSystems(std::unique_ptr<eng::RenderBackend> backend, std::unique_ptr<eng::AudioOutput> audio) {
    eng::Engine& engine = eng::Engine::Get();
    engine.AddSystem<eng::AudioSystem>(std::move(audio));
    engine.AddSystem<eng::RenderSystem>(std::move(backend));
    // The UI applies the host's pointer reports first in the input phase, hands them to the controls, and
    // draws as the render system's overlay.
    eng::UiSystem::Get();
    InstallServices();
    VideoModule::Install();
    WebViewModule::Install();

    const eng::DeviceConfig& config = eng::DeviceConfig::Current();
    if (config.hosts) {
        CurlOptions options;
        options.connectTo = config.connectTo.value_or("");
        options.caFile = config.caFile.value_or("");
        eng::Http::SetTransport(std::make_unique<CurlTransport>(options));
    }
}

}  // namespace desktop
