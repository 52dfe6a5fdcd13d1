#pragma once

#include <functional>
#include <memory>

namespace core {

class CoreUI;

/// Reachability as the SDK asks it.
class NetworkSettings {
public:
    virtual ~NetworkSettings() = default;
    /// True unless some network is reachable.
    virtual bool IsAirplaneMode();
};

/// The connection check before play: with the remote rule switched on and its counts reached, an offline
/// device gets the force-connection pop-up instead of a race.
class NetworkSettingsManager {
public:
    NetworkSettingsManager() : m_settings(std::make_unique<NetworkSettings>()) {}

    /// Takes the core UI plug-in's templates through the core UI.
    void Initialise(CoreUI* coreUI) { m_coreUI = coreUI; }
    bool IsInAirplaneMode() { return m_settings->IsAirplaneMode(); }
    /// True when play may go on; otherwise shows the force-connection pop-up, whose closing calls `closed`.
    bool CheckCanPlay(std::function<void()> closed);
    NetworkSettings& Settings() { return *m_settings; }

private:
    std::unique_ptr<NetworkSettings> m_settings;
    CoreUI* m_coreUI = nullptr;
};

}  // namespace core
