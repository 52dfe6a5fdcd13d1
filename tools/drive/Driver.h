#pragma once

#include "support/GameRig.h"

#include <string>
#include <string_view>

namespace tools {

/// Reads the driver's commands, one a line, and plays them on a rig; each gets one line of JSON back,
/// {"ok": true, ...} or {"ok": false, "error": "..."}.
class Driver {
public:
    explicit Driver(test::GameRig& rig) : m_rig(rig) {}

    std::string Handle(std::string_view line);
    /// After "quit" (or once the game has quit by itself) no more commands are taken.
    bool Done() const { return m_done; }

private:
    test::GameRig& m_rig;
    bool m_done = false;
};

}  // namespace tools
