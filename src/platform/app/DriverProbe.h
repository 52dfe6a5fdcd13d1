#pragma once

#include "platform/data/Value.h"
#include "platform/math/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// What a host that plays the game from outside (the test rig and the driver) can read of it. Subsystems
/// register the fields they know ("screen", "coins", "runner") and the game its pilot, so that the host needs
/// to include none of them. Main thread; cleared at the engine's teardown.
class DriverProbe {
public:
    using Reader = std::function<Value()>;
    /// Adds a field of the host's state, read each time the state is asked for. The same name again replaces
    /// the reader in its place.
    static void SetField(std::string_view name, Reader read);
    static void RemoveField(std::string_view name);
    /// The registered fields, in the order they were first set. A reader that throws gives null.
    static Table ReadFields();
    /// One registered field, as `ReadFields` reads it; null when none has that name.
    static Value ReadField(std::string_view name);

    /// Where the pilot puts the finger this frame: a point of the screen in pixels from the bottom left, or
    /// nothing for a lifted finger. Its input is only ever the finger, never a press of a control.
    using Pilot = std::function<std::optional<Vec2>()>;
    static void SetPilot(Pilot pilot);
    static const Pilot& GetPilot();
};

}  // namespace eng
