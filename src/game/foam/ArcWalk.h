#pragma once

#include "platform/math/Math.h"

#include <span>

/// The ballistic walk behind the aiming arc: from the muzzle in steps of `timeStep`, under gravity, until a
/// segment meets geometry or the flight lasts longer than `maxTime`. Only steps inside the reveal window
/// [`startIndex`, `endIndex`) are stored, so the drawn line can grow from the muzzle and retract again.
struct ArcWalk {
    /// Where an arc that meets nothing aims: far above the level, so a placement there lands out of play.
    static constexpr eng::Vec3 kMissTarget{0, 100000, 0};

    struct Result {
        eng::Vec3 target{0};
        bool hit = false;
        int stored = 0;  ///< points written to the buffer
    };

    /// `cast`(from, to, hitPoint&) → bool tests one segment against the arc's layers.
    template <class Cast>
    static Result Walk(eng::Vec3 start, eng::Vec3 velocity, eng::Vec3 gravity, float timeStep, float maxTime,
                       int startIndex, int endIndex, std::span<eng::Vec3> points, Cast&& cast) {
        Result r;
        eng::Vec3 p = start, v = velocity;
        float t = 0;
        auto store = [&](int i, eng::Vec3 point) {
            if (i >= startIndex && i < endIndex && r.stored < int(points.size())) points[r.stored++] = point;
        };
        for (int i = 0;; ++i) {
            store(i, p);
            t += timeStep;
            if (t > maxTime) {
                r.target = kMissTarget;
                return r;
            }
            eng::Vec3 next = p + v * timeStep, hitPoint;
            if (cast(p, next, hitPoint)) {
                // The hit ends the step that reached it, so it shows as soon as that step's point does.
                store(i, hitPoint);
                r.target = hitPoint;
                r.hit = true;
                return r;
            }
            p = next;
            v += gravity * timeStep;
        }
    }
};
