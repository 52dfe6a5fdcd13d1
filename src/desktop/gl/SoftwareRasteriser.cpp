#include "desktop/gl/SoftwareRasteriser.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace desktop {

bool DrawsOnCpu() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
}

}  // namespace desktop
