/*
 * Hands vibration requests and the on/off switch to the haptics manager. The access stores neither
 * the switch nor support, so both are read from the manager each time.
 */
#include "core/facade/HapticsAccess.h"

#include "analytics/haptics/HapticsManager.h"

namespace core {

using Access = Zudorova::HapticsAccess;

void Access::Trigger(analytics::HapticType type) { m_manager.Trigger(type); }
void Access::TriggerBurst(int32_t count, float secondsBetween, analytics::HapticType type, bool useRealTime,
                          std::function<void()> onComplete) {
    // The count, spacing and clock choice go through unchecked; `onComplete` may be empty, as it
    // is by default.
    m_manager.TriggerBurst(count, secondsBetween, type, useRealTime, std::move(onComplete));
}
bool Access::GetSupported() const { return m_manager.Supported(); }
bool Access::GetEnabled() const { return m_manager.Enabled(); }
void Access::SetEnabled(bool enabled) { m_manager.SetHapticsEnable(enabled); }

// The manager is kept by reference and must outlive the access.
void InitialiseHapticsZudorova(analytics::HapticsManager& manager) {
    Zudorova::Register(std::make_unique<Zudorova::HapticsAccess>(manager));
}

}  // namespace core
