#pragma once

namespace eng {
class Object;
}
namespace core {
class Bootstrap;
}

namespace content {

/// Puts the game's plug-ins on the boot object: its save buckets and its backend record types.
void AddGamePlugins(eng::Object& boot, core::Bootstrap& bootstrap);

}  // namespace content
