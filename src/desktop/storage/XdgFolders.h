#pragma once

#include "platform/storage/Folders.h"

namespace desktop {

/// The game's folders under the XDG base directories ($XDG_DATA_HOME, $XDG_CACHE_HOME, $XDG_CONFIG_HOME, each
/// with its usual default under $HOME), each with a "pellomar" folder inside.
eng::Folders::Paths XdgFolders();

}  // namespace desktop
