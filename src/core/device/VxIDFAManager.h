#pragma once

#include <functional>

namespace core {

class DeviceSettingsManager;

/// The advertising-tracking prompt. This platform asks no tracking question: every prompt finishes at once
/// and nothing is shown, and the answer counts as never given.
class VxIDFAManager {
public:
    using Finished = std::function<void()>;

    /// Announces that the tracking step has finished (there is nothing to wait for here).
    void Initialise(const void* coreUIDelegate, DeviceSettingsManager* deviceSettings);
    void TryShowIDFAPopUp(const Finished& finished);
    void TryShowSoftIDFAPopUp(const Finished& finished);
    void TryShowHardIDFAPopUp(const Finished& finished);
    void TryShowUsingTimeDelay(const Finished& finished);
    /// The saved answer of the hard prompt, which this platform never offers: false.
    bool IsIDFAAnswered() const;
    bool IsIDFARejected() const;
    void SetExistingTrackingEnabled() {}

private:
    bool m_hardPopUpAvailable = false;
};

}  // namespace core
