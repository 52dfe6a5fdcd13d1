#pragma once

#include <cstdint>

namespace eng {

/// Where the engine reads time. The desktop uses the real clocks; the rig and tests set a virtual one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double MonotonicSeconds() = 0;  ///< any origin, never goes back
    virtual int64_t EpochMs() = 0;          ///< wall clock, UTC milliseconds

    /// The clock in use; the real one unless a test or the rig has set another.
    static Clock& Current();
    /// Replaces the clock; null restores the real one. The caller keeps ownership.
    static void Set(Clock* clock);
};

/// A clock that moves only when told.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(int64_t epochMs = 1767225600000) : m_epochMs(epochMs) {}
    double MonotonicSeconds() override { return m_seconds; }
    int64_t EpochMs() override { return m_epochMs + int64_t(m_seconds * 1000.0); }
    void Advance(double seconds) { m_seconds += seconds; }
    /// Moves the wall clock alone, as a user changing the device's time would.
    void SetEpochMs(int64_t epochMs) { m_epochMs = epochMs - int64_t(m_seconds * 1000.0); }

private:
    double m_seconds = 0;
    int64_t m_epochMs;
};

}  // namespace eng
