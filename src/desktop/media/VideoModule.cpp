/*
 * Hands the engine an opener that loads the decoding library on its first use. Load runs once per
 * process and keeps either the module's function table or an error text, so a failed load is final
 * and later opens report the same error.
 */
#include "desktop/media/VideoModule.h"

#include "platform/media/VideoDecoders.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>

namespace desktop {

namespace {

/// Loads once per process and stays loaded: decoders made by the module may outlive any one engine.
struct Loaded {
    const eng::VideoModuleApi* api = nullptr;
    std::string error;
};

const Loaded& Load() {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] {
        std::string path = VideoModule::Path();
        // RTLD_NOW resolves every function at once, so a missing dependency fails here with a
        // message and not in the middle of a video.
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* why = dlerror();
            loaded.error = "the video module cannot be loaded: " + std::string(why ? why : path);
            return;
        }
        using Entry = const eng::VideoModuleApi* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(library, eng::kVideoModuleEntry));
        const eng::VideoModuleApi* api = entry ? entry() : nullptr;
        // The version is compared before open is looked at, as another build may lay out the table
        // differently.
        if (!api || api->version != eng::kVideoModuleVersion || !api->open) {
            loaded.error = "the video module " + path + " is of another build";
            return;
        }
        loaded.api = api;
    });
    return loaded;
}

}  // namespace

std::string VideoModule::Path() {
    std::error_code error;
    // With the error code this does not throw; on failure the path is empty and Path returns the
    // bare file name.
    std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    return (binary.parent_path() / "libpellomar-video.so").string();
}

void VideoModule::Install() {
    eng::VideoDecoders::SetOpener(
        [](const std::string& path, std::string& error) -> std::unique_ptr<eng::VideoDecoder> {
            const Loaded& loaded = Load();
            if (!loaded.api) {
                error = loaded.error;
                return nullptr;
            }
            return loaded.api->open(path, error);
        });
}

}  // namespace desktop
