#pragma once

#include "analytics/haptics/HapticTypes.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>

namespace analytics {

/// A device's way of giving a pulse.
class HapticsBase {
public:
    virtual ~HapticsBase() = default;
    virtual bool IsSupported() = 0;
    virtual void Trigger(HapticType type) = 0;
};

/// The motor of this device, through the platform's haptics service; phones with less than a gigabyte of
/// memory give no pulses.
class HapticsDevice : public HapticsBase {
public:
    bool IsSupported() override;
    void Trigger(HapticType type) override;
};

/// Short pulses on request, bursts, and a selection pulse whenever the player presses a control.
class HapticsManager : public eng::Component {
public:
    using HapticType = analytics::HapticType;
    /// A control on an object with this tag gives no selection pulse.
    static constexpr const char* DONT_TRIGGER_TAG = "DontTriggerHaptic";

    /// Creates the back end (the device's unless one is given) and reads the saved switch.
    void Initialise(std::unique_ptr<HapticsBase> haptics = nullptr);
    bool Enabled() const { return m_hapticsEnabled; }
    bool Supported() const { return m_supported; }
    /// Stores and saves the switch, and reports the change.
    void SetHapticsEnable(bool on);
    void Trigger(HapticType type);
    /// `count` pulses, each followed by a wait of up to `timeBetween` seconds (real or game time), then
    /// `onComplete`.
    void TriggerBurst(int32_t count, float timeBetween, HapticType type, bool realTime,
                      std::function<void()> onComplete);

protected:
    void OnFrame() override;

private:
    bool Allowed() const;
    eng::Routine Burst(int32_t count, float timeBetween, HapticType type, bool realTime,
                       std::function<void()> onComplete);

    std::unique_ptr<HapticsBase> m_haptics;
    bool m_supported = false;
    bool m_hapticsEnabled = true;
};

}  // namespace analytics
