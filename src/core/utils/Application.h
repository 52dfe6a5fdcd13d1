#pragma once

#include <string>
#include <string_view>

namespace core {

/// The build's version and identity.
class Application {
public:
    static constexpr const char* VERSION = "1.4.1.1483";
    /// Prefix of vendor ids made up on devices without an identifier.
    static constexpr const char* PACKAGE_IDENTIFIER = "com.pellomar.game";

    static std::string GetApplicationVersion() { return VERSION; }
    /// The first `depth` components (at least one), padded with ".0": depth 6 gives "1.4.1.1483.0.0".
    static std::string GetApplicationVersion(int depth);
    /// True when `version` comes before `versionToCompare`, comparing components as numbers.
    static bool PrecedesVersion(std::string_view version, std::string_view versionToCompare);
};

}  // namespace core
