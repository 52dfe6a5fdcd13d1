#include "desktop/gl/SoftwareRasteriser.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace desktop {

// The frame goes to the rasteriser in slices (see GlBackend), and each slice wakes every one of its threads:
// beyond eight, the wake-ups cost the game's thread more than the extra threads save in drawing a race.
constexpr unsigned kMaxThreads = 8;

void PrepareSoftwareRasteriser() {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

bool DrawsOnCpu() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
}

}  // namespace desktop
