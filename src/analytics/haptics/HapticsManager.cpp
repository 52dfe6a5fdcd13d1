/*
 * Plays haptic pulses and decides whether they may play. Initialise must run first, since it
 * installs the back end and caches both the device's support and the saved switch. Requests
 * through Trigger, bursts included, then pass the check in Allowed before they reach the back end.
 * A change of the switch is saved and sent as an event.
 */
#include "analytics/haptics/HapticsManager.h"

#include "analytics/events/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Vantrel.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/services/Haptics.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

#include <chrono>

namespace analytics {

namespace {
constexpr const char* kEnabledKey = "haptic_enabled";
}

// The limit is strict: 1023 MB gives false, 1024 MB gives true.
bool HapticsDevice::IsSupported() { return eng::DeviceInfo::Current().memoryMB > 1023; }

// The enumerator's number is handed to the platform, so renumbering HapticType would change which
// pulse is requested.
void HapticsDevice::Trigger(HapticType type) { eng::Haptics::Pulse(int(type)); }

void HapticsManager::Initialise(std::unique_ptr<HapticsBase> haptics) {
    m_haptics = haptics ? std::move(haptics) : std::make_unique<HapticsDevice>();
    m_supported = m_haptics->IsSupported();
    m_hapticsEnabled = Vantrel::GetBool(kEnabledKey, true);
}

// The pointer test makes a call before Initialise a silent no-op instead of a null access.
bool HapticsManager::Allowed() const { return m_haptics && m_supported && m_hapticsEnabled; }

void HapticsManager::SetHapticsEnable(bool on) {
    m_hapticsEnabled = on;
    Vantrel::SetBool(kEnabledKey, on);
    PlayerInteractionSchema event("Haptics", PlayerInteractionSchema::InteractionAction::TOGGLED, on ? 1 : 0);
    // Analytics may be absent; the switch has been stored and saved by then, and only the report
    // is dropped.
    if (core::Zudorova::AnalyticsAccess* analytics = core::Zudorova::Analytics()) analytics->AddEvent(event);
}

void HapticsManager::Trigger(HapticType type) {
    if (Allowed()) m_haptics->Trigger(type);
}

void HapticsManager::TriggerBurst(int32_t count, float timeBetween, HapticType type, bool realTime,
                                  std::function<void()> onComplete) {
    StartRoutine(Burst(count, timeBetween, type, realTime, std::move(onComplete)));
}

// The callback is taken by value because the coroutine goes on after its caller has returned.
eng::Routine HapticsManager::Burst(int32_t count, float timeBetween, HapticType type, bool realTime,
                                   std::function<void()> onComplete) {
    // Each burst has its own generator, so one burst's rhythm does not move the game's random numbers.
    eng::Random random(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    // With a count of 3 and 0.2 s between, there are three waits, the last one after the final
    // pulse, so onComplete comes within about 0.6 s. A count of 0 or less goes straight to
    // onComplete.
    for (int32_t i = 0; i < count; ++i) {
        // Allowed is asked again for each pulse: switching haptics off in mid-burst silences the
        // rest, but the waits and onComplete still happen.
        Trigger(type);
        float wait = timeBetween * random.NextFloat();
        if (realTime) {
            co_await eng::RealSeconds(wait);
        } else {
            co_await eng::Seconds(wait);
        }
    }
    if (onComplete) onComplete();
}

void HapticsManager::OnFrame() {
    // The cheap tests come first, so the selected control is looked up only on a press.
    if (!m_hapticsEnabled || !eng::Input::GetPointer().pressed) return;
    eng::Selectable* selected = eng::EventSystem::Selected();
    if (!selected || selected->Owner().CompareTag(DONT_TRIGGER_TAG)) return;
    Vantrel::TriggerHaptics(HapticType::SELECTION);
}

}  // namespace analytics
