/*
 * Holds the installed opener behind a mutex and opens videos through it. Open reports its failures
 * as null with a reason, including standard exceptions thrown by the opener.
 */
#include "platform/media/VideoDecoders.h"

#include "platform/scene/Statics.h"

#include <mutex>

namespace eng {

namespace {
std::mutex g_mutex;  // players open on workers while the host may install or the engine reset
Resettable<VideoDecoders::Opener> g_opener;
}  // namespace

void VideoDecoders::SetOpener(Opener opener) {
    std::lock_guard lock(g_mutex);
    g_opener = std::move(opener);
}

std::unique_ptr<VideoDecoder> VideoDecoders::Open(const std::string& path, std::string& error) {
    Opener opener;
    {
        std::lock_guard lock(g_mutex);
        // Copied so that the call below runs without the lock: a slow open holds up nobody, and
        // replacing the opener meanwhile does not destroy the one in use.
        opener = *g_opener;
    }
    if (!opener) {
        error = "no video decoding on this platform";
        return nullptr;
    }
    try {
        std::unique_ptr<VideoDecoder> decoder = opener(path, error);
        if (!decoder && error.empty()) error = "cannot open " + path;
        return decoder;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace eng
