#pragma once

#include "platform/storage/KeyStore.h"

#include <filesystem>
#include <memory>

namespace desktop {

/// The session's keyring (the freedesktop secret service) when there is one, else an owner-only file in the
/// data folder ("keys.json"); secrets that a run without a keyring left in the file move into the keyring
/// when a later run has one.
std::unique_ptr<eng::KeyStore::Backend> OpenKeyStore(const std::filesystem::path& dataFolder);

}  // namespace desktop
