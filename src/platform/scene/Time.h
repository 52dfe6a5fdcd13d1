#pragma once

#include <cstdint>

namespace eng {

/// The engine's clocks, as a frame sees them. The delta is fixed at the start of a frame and capped, so a
/// long stall arrives as one short frame. Inside a step callback Delta() is the physics step.
class Time {
public:
    static float Delta();          ///< scaled seconds of this frame, or of this step inside a step
    static float UnscaledDelta();  ///< real seconds of this frame, capped
    static float Scale();          ///< 0 pauses the game; routines on real time go on
    static void SetScale(float scale);
    static float FixedDelta();  ///< game seconds of one physics step
    static void SetFixedDelta(float seconds);
    static float MaxDelta();  ///< the cap on a frame's real seconds
    static void SetMaxDelta(float seconds);
    static double GameTime();  ///< scaled seconds since the engine started
    static double StepTime();  ///< game time at the current or last physics step
    /// How far this frame's game time has run past the last physics step, in steps (0 to 1): the weight
    /// of the newest step when drawing poses interpolated between the last two.
    static float StepFraction();
    static double UnscaledTime();  ///< real seconds of all frames so far
    static double RealTime();      ///< real seconds since the engine started, read from the clock now
    static int64_t FrameCount();
    static bool InStep();
};

}  // namespace eng
