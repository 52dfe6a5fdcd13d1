#include "game/pilot/Pilot.h"

#include "game/foam/FoamManager.h"
#include "game/foam/Weapon.h"
#include "game/level/Level.h"
#include "game/race/GameLayers.h"
#include "game/race/GameManager.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "platform/app/DriverProbe.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

#include <memory>
#include <utility>

using eng::Vec2;
using eng::Vec3;

namespace {

constexpr float kStep = 0.5f;          // metres between the probes ahead
constexpr float kClimb = 0.6f;         // a rise higher than this wants foam
constexpr float kEyeHeight = 8;        // probes start this far above the runner's feet
constexpr int kStairsGiveUp = 450;     // frames of spraying at one staircase gap before the pilot lets go anyway
constexpr float kRampShort = 0.5f;     // a ramp that ends this far below the next step's top is enough
constexpr float kDrop = 0.3f;          // a step at least this much lower is reached by running off the edge
constexpr float kColumnSkill = 0.75f;  // pilots at least this skilled build a column against the next step's face
constexpr int kColumnSearch = 40;      // frames the arc may take to find the face before the pilot ramps instead
constexpr float kClimbReach = 0.5f;    // height above the near edge that the column must hang down to

/// The height of the ground under a point, or nothing within reach.
std::optional<float> GroundAt(float x, float z, float fromY, eng::LayerMask layers = GameLayers::Solid()) {
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast({x, fromY, z}, {0, -1, 0}, hit, 30, layers, eng::QueryTriggers::Ignore))
        return std::nullopt;
    return hit.point.y;
}

/// Narrows down where the ground begins or ends between `with`, a z that has ground under it, and `without`, one
/// that has none, and returns the two again, closer together.
std::pair<float, float> GroundBoundary(float x, float fromY, float with, float without) {
    for (int i = 0; i < 5; ++i) {
        const float mid = (with + without) / 2;
        (GroundAt(x, mid, fromY) ? with : without) = mid;
    }
    return {with, without};
}

}  // namespace

std::optional<Pilot::Need> Pilot::LookAhead(Vec3 at, float reach) {
    const float base = at.y;
    for (float d = kStep; d <= reach; d += kStep) {
        const float z = at.z + d;
        const std::optional<float> ground = GroundAt(at.x, z, base + kEyeHeight);
        if (!ground) {
            // A gap: bridge it at the height of the near edge, out to where ground comes back.
            float far = z;
            for (; far < z + 14; far += kStep) {
                const std::optional<float> g = GroundAt(at.x, far, base + kEyeHeight);
                if (g) break;
            }
            Need need{{at.x, base - 0.3f, z - 0.2f}, far, far + 0.5f};
            need.landing = GroundAt(at.x, far, base + kEyeHeight);
            need.face = far;
            // The probes ahead are half a metre apart: the edge lies within the half metre before the gap, and
            // the face within the last half metre of it.
            need.edge = GroundBoundary(at.x, base + kEyeHeight, z - kStep, z).second;
            if (need.landing) need.face = GroundBoundary(at.x, base + kEyeHeight, far, far - kStep).first;
            return need;
        }
        // Foam left from an earlier try is climbed by the runner by itself; what lies beyond it still counts.
        if (*ground > base + kClimb) {
            const eng::LayerMask level =
                eng::LayerMask::Of(GameLayers::GROUND) | eng::LayerMask::Of(GameLayers::OBSTACLE);
            const std::optional<float> bare = GroundAt(at.x, z, base + kEyeHeight, level);
            if (!bare || *bare <= base + kClimb) continue;
        }
        if (*ground > base + kClimb) {
            // A wall or a higher step: a ramp against its face, up towards its top.
            const float top = *ground - base;
            return Need{{at.x, base + std::min(top * 0.6f, 3.0f), z - 0.4f}, z - 0.4f, z + 0.5f};
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Pilot::Finger() {
    const Level* level = Level::Instance();
    CharacterPlayer* runner = level ? level->GetPlayer() : nullptr;
    if (!runner || !runner->IsPlayerMoving() || runner->GetState() == CharacterPlayer::State::HOP) {
        // A runner that died comes back before the gap it fell into: that need starts again from its near edge
        // rather than where the sweep had got to.
        if (!runner || !runner->IsPlayerMoving()) {
            m_need.reset();
            m_sprayFrames = m_sweptFrames = 0;
        }
        m_down = false;
        return std::nullopt;
    }
    Character* body = runner->GetCharacter();
    Weapon* gun = body ? body->GetWeapon() : nullptr;
    if (!gun) return std::nullopt;
    const Vec3 at = runner->Owner().Position();
    // A new race has a new runner: what was noticed and held on the last one's track means nothing here.
    if (runner->Owner().Id() != m_runner) {
        m_runner = runner->Owner().Id();
        m_need.reset();
        m_sprayFrames = m_sweptFrames = m_restFrames = 0;
        m_down = false;
        m_sprayedGap = -1e9f;
    }

    if (m_need && at.z > m_need->until) {
        m_need.reset();
        m_sprayFrames = m_sweptFrames = 0;
    }
    // Past the finish line the staircase asks something else: what was noticed of the track ahead is dropped.
    const GameManager* game = GameManager::Existing();
    const bool stairs = game && game->MinigameActive();
    if (stairs != m_stairs) {
        m_stairs = stairs;
        m_need.reset();
        m_sprayFrames = m_sweptFrames = 0;
    }
    // A less skilled pilot notices things later.
    if (!m_need) {
        m_need = LookAhead(at, 4 + 5 * m_skill);
        if (m_stairs && m_need && m_need->landing) {
            // A gap of the staircase leads to a step: one lower is reached by running off the edge, and foam
            // for a higher one goes against its face.
            if (*m_need->landing < at.y - kDrop) {
                m_need.reset();
            } else {
                m_need->sweepTo = m_need->face;
                m_need->until = m_need->face + 0.5f;
            }
        } else if (m_stairs && m_need) {
            // Every step of the staircase stands apart from the next, so a rise with no gap before it is foam
            // (the ramp sprayed at the gap beyond the run-out before the finish line, say) or a prop, which the
            // runner climbs by itself; and a gap with nothing beyond it means the steps just put up are not in
            // the physics world until the next step.
            m_need.reset();
        }
    }
    // A gap of the staircase is sprayed once, unless the runner is falling into it after all.
    if (m_stairs && m_need && std::abs(m_need->sweepTo - m_sprayedGap) < 1.0f &&
        !(runner->GetState() == CharacterPlayer::State::FALLING && at.y < m_need->target.y - 0.2f))
        m_need.reset();
    if (m_restFrames > 0) --m_restFrames;
    if (!m_need || m_restFrames > 0) {
        m_down = false;
        return std::nullopt;
    }
    // Enough foam for one need is a short spray; if the runner is still held up afterwards, it sprays again.
    // On the staircase the tank is all there is: the sweep across a gap starts once the arc has found the near
    // edge, and a careful pilot sweeps quickly and lets go at once, while a clumsier one sweeps slowly and holds
    // on after the ramp is built.
    const int budget = int(50 + 40 * m_skill);
    const int sweepFrames = int(20 + 20 * (1 - m_skill)), holdFrames = int(30 * (1 - m_skill));
    if (m_down) ++m_sprayFrames;
    // A careful pilot grows a column of foam down the next step's face and back towards the near edge, which
    // the runner climbs; a clumsier one sprays a ramp from the near edge out to the face.
    const bool column = m_stairs && m_need->landing && *m_need->landing > m_need->target.y + 0.3f + kClimb &&
                        m_skill >= kColumnSkill && (m_sweptFrames > 0 || m_sprayFrames < kColumnSearch);
    const float base = m_need->target.y + 0.3f;
    if (column && m_down && m_sweptFrames > 0) {
        // The column is finished once it hangs low enough in the gap that a runner dropping off the edge meets it.
        const bool reached =
            eng::Physics::Raycast({at.x, base + kClimbReach, m_need->edge}, {0, 0, 1}, m_need->face - m_need->edge,
                                  GameLayers::Solid(), eng::QueryTriggers::Ignore);
        m_readyFrames = reached ? m_readyFrames + 1 : 0;
    } else if (m_stairs && m_need->landing && m_down && m_sweptFrames > 0) {
        // The ramp is finished once the foam just in front of the next step's face comes nearly to its top.
        const std::optional<float> ramp = GroundAt(at.x, m_need->face - 0.25f, *m_need->landing + 4);
        m_readyFrames = ramp && *ramp > *m_need->landing - kRampShort ? m_readyFrames + 1 : 0;
    } else if (!m_down) {
        m_readyFrames = 0;
    }
    const bool ramped = m_need->landing ? m_readyFrames > holdFrames : m_sweptFrames > sweepFrames + holdFrames;
    const bool spent = m_stairs ? ramped || m_sprayFrames > kStairsGiveUp : m_sprayFrames > budget;
    if (m_down && spent) {
        m_down = false;
        m_sprayFrames = m_sweptFrames = 0;
        m_restFrames = m_stairs ? 20 : 45;
        if (m_stairs) {
            m_sprayedGap = m_need->sweepTo;
            m_need.reset();
        }
        return std::nullopt;
    }
    if (m_down && !FoamManager::HasEnoughFoam()) {
        // Let go so the tank refills, then try again.
        m_down = false;
        m_restFrames = 40;
        return std::nullopt;
    }
    const Vec2 screen = eng::Input::ScreenSize();
    if (!m_down) {
        // A new hold goes down where the last one left off: the game measures the drag from there, so a
        // finger put down elsewhere would swing the gun.
        m_down = true;
        if (m_finger == Vec2(0)) m_finger = {screen.x * 0.4f, screen.y * 0.4f};
        return m_finger;
    }
    // Steer the arc: its end lands short of the target (raise the muzzle by dragging up) or beyond it.
    const Vec3 reticule = gun->GetReticulePos();
    const bool missed = reticule.y > 1000;
    const float sweep = m_stairs ? std::min(1.0f, float(m_sweptFrames) / float(sweepFrames))
                                 : std::min(1.0f, float(m_sprayFrames) / float(budget) * 1.4f);
    const float aimZ = m_need->target.z + (m_need->sweepTo - m_need->target.z) * sweep;
    // An arc that meets nothing has gone past the end of the track ahead, so it comes down; on the staircase
    // it may as well have dropped into the gap short of the next step, so it turns back the way it came from.
    const float error = !missed ? reticule.z - aimZ : m_stairs && m_lastError < 0 ? -10.0f : 10.0f;
    if (!missed) m_lastError = error;
    const float tolerance = 0.25f + 0.6f * (1 - m_skill);
    float step = 0;
    if (column) {
        // Watching where the foam lands: an arc that falls through the gap or lands before it is raised, one on
        // the step's top is lowered, and one that meets the face or the foam on it creeps down until the foam
        // there hangs low enough to be climbed.
        if (missed) {
            step = m_sweptFrames > 0 ? 2.0f : 4.0f;
        } else if (reticule.z < m_need->edge) {
            step = std::clamp((m_need->edge - reticule.z) * 6, 1.5f, 12.0f);
        } else if (reticule.y > *m_need->landing - 0.15f) {
            step = -std::clamp(std::max(reticule.z - m_need->face, 0.0f) * 6, 1.5f, 12.0f);
        } else if (reticule.z > m_need->face + 0.3f) {
            step = 4;  // under the step, onto whatever lies beyond
        } else {
            ++m_sweptFrames;
            if (reticule.y > base + kClimbReach) step = -1.0f;
        }
    } else {
        if (m_sweptFrames > 0 || std::abs(error) <= tolerance) ++m_sweptFrames;
        if (std::abs(error) > tolerance)
            step = std::clamp(std::abs(error) * 6, 1.5f, 12.0f) * (error > 0 ? -1.0f : 1.0f);
    }
    if (step != 0) {
        // Kept to the middle of the screen, left of centre: the turbo button hangs below the top on the right.
        const float low = screen.y * 0.15f, high = screen.y * 0.62f;
        if (m_stairs && (m_finger.y + step < low || m_finger.y + step > high)) {
            // Out of room on the staircase, where the aim wanders furthest: let go for a frame and take hold
            // again in the middle. The gun turns only so fast, so the jump back barely moves it.
            m_down = false;
            m_finger.y = (low + high) / 2;
            return std::nullopt;
        }
        m_finger.y = std::clamp(m_finger.y + step, low, high);
    }
    return m_finger;
}

void Pilot::Install(float skill) {
    auto pilot = std::make_shared<Pilot>(skill);
    eng::DriverProbe::SetPilot([pilot] { return pilot->Finger(); });
}
