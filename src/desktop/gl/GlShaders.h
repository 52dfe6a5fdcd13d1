#pragma once

#include <string>

namespace desktop {

/// The GLSL sources of the backend's programs, and their compilation. Variants of one source are chosen by
/// the lines of `defines` ("#define WATER\n"...).
namespace gl_shaders {

extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

/// Compiles and links; throws std::runtime_error with the driver's log on failure.
unsigned Build(const char* vertex, const char* fragment, const std::string& defines = "");

}  // namespace gl_shaders
}  // namespace desktop
