#pragma once

#include "analytics/haptics/HapticTypes.h"
#include "core/facade/Zudorova.h"

#include <functional>

namespace analytics {
class HapticsManager;
}

namespace core {

/// Vibration pulses, and the player's switch for them.
class Zudorova::HapticsAccess {
public:
    explicit HapticsAccess(analytics::HapticsManager& manager) : m_manager(manager) {}

    void Trigger(analytics::HapticType type);
    void TriggerBurst(int32_t count, float secondsBetween, analytics::HapticType type, bool useRealTime,
                      std::function<void()> onComplete = {});
    bool GetSupported() const;
    bool GetEnabled() const;
    void SetEnabled(bool enabled);

private:
    analytics::HapticsManager& m_manager;
};

/// Registers the haptics access (first registration wins).
void InitialiseHapticsZudorova(analytics::HapticsManager& manager);

}  // namespace core
