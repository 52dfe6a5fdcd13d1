#include "desktop/audio/SdlAudioOutput.h"

#include "platform/scene/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>

namespace desktop {
namespace {

class SdlAudioOutput : public eng::AudioOutput {
public:
    explicit SdlAudioOutput(int rate) : m_rate(rate) {}
    ~SdlAudioOutput() override {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    int SampleRate() const override { return m_rate; }
    void Start(Renderer render) override {
        m_render = std::move(render);
        Mix_HookMusic(&SdlAudioOutput::Pull, this);
    }

private:
    // The device's thread. The format was fixed at opening: stereo 32-bit floats.
    static void Pull(void* self, Uint8* stream, int bytes) {
        auto* output = static_cast<SdlAudioOutput*>(self);
        output->m_render(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
    }

    int m_rate;
    Renderer m_render;
};

// Asking the sound libraries on a machine without any device fills the log with their complaints; a
// glance for a sound server or a sound card first keeps the answer to one line.
bool MaySound() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    std::filesystem::path folder = runtime;
    return std::filesystem::exists(folder / "pulse" / "native", ec) ||
           std::filesystem::exists(folder / "pipewire-0", ec);
}

}  // namespace

std::unique_ptr<eng::AudioOutput> OpenSdlAudio() {
    constexpr int rate = 48000;
    if (!MaySound()) {
        eng::Log::Warning("no sound device: playing in silence");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        eng::Log::Warning("no sound device ({}): playing in silence", SDL_GetError());
        return nullptr;
    }
    // No changes allowed: SDL converts to the device, so the stream is always what Pull expects.
    if (Mix_OpenAudioDevice(rate, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
        eng::Log::Warning("no sound device ({}): playing in silence", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlAudioOutput>(rate);
}

}  // namespace desktop
