#pragma once

#include "platform/math/Math.h"
#include "platform/physics/Layers.h"
#include "platform/scene/Handle.h"

#include <cmath>
#include <span>
#include <vector>

namespace eng {

class Collider;
class Object;
class Rigidbody;

/// Whether a query reports triggers: as the global setting says, never, or always.
enum class QueryTriggers { Default, Ignore, Collide };

/// What a ray or line found first.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  ///< from the ray's origin, metres

    Rigidbody* Body() const;
    Object& GetObject() const;
};

/// The world's queries and settings: gravity, which layers meet, rays, lines and overlaps. Queries see the
/// colliders as they stood at the last physics update (each step, and each frame before the steps).
class Physics {
public:
    static Vec3 Gravity();  ///< metres per second squared; (0, -9.81, 0) at start
    static void SetGravity(Vec3 gravity);

    /// Whether queries with QueryTriggers::Default report triggers; true at start.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    /// The layer pair matrix: colliders on ignored pairs neither touch nor trigger each other.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// The layers that colliders on `layer` meet.
    static LayerMask CollisionMask(int layer);

    /// The nearest collider along the ray within maxDistance.
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = INFINITY,
                        LayerMask mask = LayerMask::DefaultQuery(), QueryTriggers triggers = QueryTriggers::Default);
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = INFINITY,
                        LayerMask mask = LayerMask::DefaultQuery(), QueryTriggers triggers = QueryTriggers::Default);
    /// Every collider along the ray into `results`, nearest first; returns how many were written.
    static int RaycastAll(Vec3 origin, Vec3 direction, std::span<RaycastHit> results, float maxDistance = INFINITY,
                          LayerMask mask = LayerMask::DefaultQuery(), QueryTriggers triggers = QueryTriggers::Default);
    /// The nearest collider on the segment from start to end.
    static bool Linecast(Vec3 start, Vec3 end, RaycastHit& hit, LayerMask mask = LayerMask::DefaultQuery(),
                         QueryTriggers triggers = QueryTriggers::Default);
    static bool Linecast(Vec3 start, Vec3 end, LayerMask mask = LayerMask::DefaultQuery(),
                         QueryTriggers triggers = QueryTriggers::Default);
    /// A sphere swept along the ray; the hit point lies on the collider that stopped it.
    static bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance = INFINITY,
                           LayerMask mask = LayerMask::DefaultQuery(), QueryTriggers triggers = QueryTriggers::Default);

    /// Colliders that touch or lie inside the sphere, written into the caller's buffer (nothing is
    /// allocated); returns how many were written, at most its size. The order is stable between runs.
    static int OverlapSphere(Vec3 center, float radius, std::span<Collider*> results, LayerMask mask = LayerMask::All(),
                             QueryTriggers triggers = QueryTriggers::Default);
    /// The same as handles, for a caller that reads what it found after the call: a collider destroyed in
    /// between then reads as empty instead of being followed.
    static int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> results,
                             LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Default);
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(),
                                                QueryTriggers triggers = QueryTriggers::Default);
    static bool CheckSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(),
                            QueryTriggers triggers = QueryTriggers::Default);

    /// The point of the collider nearest to `point` (the point itself inside it).
    static Vec3 ClosestPoint(Vec3 point, const Collider& collider);

    /// Brings every collider to its object's current pose and size now, rather than at the next update.
    static void SyncTransforms();
};

}  // namespace eng
