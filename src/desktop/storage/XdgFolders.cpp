#include "desktop/storage/XdgFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace desktop {
namespace {

std::filesystem::path Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid())) return pw->pw_dir;
    return "/tmp";
}

// The base directory rules: unset, empty and relative values fall back to the default.
std::filesystem::path Base(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return value;
    return Home() / underHome;
}

}  // namespace

eng::Folders::Paths XdgFolders() {
    return {Base("XDG_DATA_HOME", ".local/share") / "pellomar", Base("XDG_CACHE_HOME", ".cache") / "pellomar",
            Base("XDG_CONFIG_HOME", ".config") / "pellomar"};
}

}  // namespace desktop
