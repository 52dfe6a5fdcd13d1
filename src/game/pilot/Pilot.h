#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Handle.h"

#include <optional>

/// Plays the race as a player would, by the finger alone: it looks ahead of the runner for a wall, a gap or
/// a higher step, holds the finger down to spray when one comes into reach, and drags up or down until the
/// aiming arc lands where the foam is needed; it lets go once the runner is past or the tank runs dry. It
/// reads the game only to decide; its one output is where the finger is. Skill 1 is careful, lower skills
/// react later and aim looser. On the staircase, where the tank no longer refills, a pilot sprays nothing at a
/// step it can drop to. At a higher one a careful pilot watches where its foam lands and grows a column down the
/// step's face until it hangs low enough in the gap to be climbed, then lets go; a clumsier one sweeps a ramp
/// from the near edge out to the face, slowly, and holds on after it reaches nearly to the top, and so runs dry
/// sooner.
class Pilot {
public:
    explicit Pilot(float skill = 1) : m_skill(skill) {}

    /// The finger for this frame in screen pixels from the bottom left, or nothing for a lifted finger.
    std::optional<eng::Vec2> Finger();

    /// Makes a pilot of this skill the one the driver's autoplay uses.
    static void Install(float skill = 1);

    struct Need {
        eng::Vec3 target{0};  ///< where foam should land first
        float sweepTo = 0;    ///< z the aim moves on to while spraying (a bridge grows from its near edge)
        float until = 0;      ///< z the runner must pass before the need is met
        /// Of a gap: the height of the ground beyond it, if any was found within reach, and where its face is.
        std::optional<float> landing;
        float face = 0;
        float edge = 0;  ///< of a gap: z where the ground before it ends
    };
    /// What lies ahead of a runner at `at` that foam must solve, if anything, found by casting at the level.
    static std::optional<Need> LookAhead(eng::Vec3 at, float reach);

private:
    float m_skill;
    eng::HandleId m_runner{};  ///< the runner the state below is about
    std::optional<Need> m_need;
    eng::Vec2 m_finger{0};
    bool m_down = false;
    int m_restFrames = 0;
    int m_sprayFrames = 0;       ///< frames sprayed for the current need
    int m_readyFrames = 0;       ///< on the staircase, frames the ramp to the next step has looked finished
    int m_sweptFrames = 0;       ///< on the staircase, frames since the arc found the near edge of the gap
    bool m_stairs = false;       ///< the current need is a gap of the staircase
    float m_lastError = 0;       ///< how far beyond the aim the arc last landed
    float m_sprayedGap = -1e9f;  ///< where the ramp over the staircase gap sprayed last ends
};
