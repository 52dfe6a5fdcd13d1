#pragma once

namespace core {

/// Starts the outside location-data recorder when the first settings update allows it for the device's
/// country. Its API key is a device setting (keys.location), never a constant of the build.
class HuqManager {
public:
    HuqManager();
    ~HuqManager();
    HuqManager(const HuqManager&) = delete;
    HuqManager& operator=(const HuqManager&) = delete;

    bool Started() const { return m_started; }

private:
    void OnGameSettingsUpdated();

    bool m_started = false;
};

}  // namespace core
