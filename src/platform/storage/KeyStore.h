#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Protected storage for secrets (the player's signing key): kept apart from the preferences, never logged.
/// The host installs the device's store; until then secrets live in memory only. Main thread.
class KeyStore {
public:
    static std::optional<std::string> Get(std::string_view name);
    /// False when the secret could not be stored (the reason is logged, the secret is not).
    static bool Set(std::string_view name, std::string_view secret);
    static void Delete(std::string_view name);

    /// What a device's store implements.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual std::optional<std::string> Get(std::string_view name) = 0;
        virtual bool Set(std::string_view name, std::string_view secret) = 0;
        virtual void Delete(std::string_view name) = 0;
    };
    /// Installs the device's store; null returns to the in-memory one. Cleared at the engine's teardown.
    static void SetBackend(std::unique_ptr<Backend> backend);
};

}  // namespace eng
