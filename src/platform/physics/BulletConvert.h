#pragma once

#include "platform/math/Math.h"

class btQuaternion;
class btTransform;
class btVector3;

namespace eng {

// Conversions between the engine's maths and Bullet's, for the physics sources.
btVector3 ToBt(Vec3 v);
btQuaternion ToBt(Quat q);
btTransform ToBt(Vec3 position, Quat rotation);
Vec3 FromBt(const btVector3& v);
Quat FromBt(const btQuaternion& q);

}  // namespace eng
