#pragma once

#include <functional>

namespace eng {
class Object;
}
namespace core {
class Bootstrap;
}

namespace content {

/// The first scene's name.
inline constexpr const char* BOOT_SCENE = "Bootstrap";

/// What a later system puts on the boot object before it starts: its plug-in components (the game's
/// save-data plug-in, for one) and the references the boot object holds to them.
using BootPlugins = std::function<void(eng::Object& boot, core::Bootstrap& bootstrap)>;

/// Registers the boot scene (the boot object with its plug-ins and the core canvas under its parent) and the
/// core's templates. `plugins` runs while the boot object is built, before it starts.
void RegisterCoreContent(BootPlugins plugins = {});

}  // namespace content
