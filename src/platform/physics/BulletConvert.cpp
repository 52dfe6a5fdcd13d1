/*
 * Copies vectors, rotations and poses between the engine's maths and Bullet's, and deletes Bullet
 * objects where their full types are known.
 */
#include "platform/physics/BulletConvert.h"

#include "platform/physics/BulletPtr.h"

#include <btBulletDynamicsCommon.h>

namespace eng {

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
btTransform ToBt(Vec3 position, Quat rotation) { return btTransform(ToBt(rotation), ToBt(position)); }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The engine's constructor takes w first, while Bullet's takes it last.
Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

void BulletDeleter::operator()(btCollisionShape* shape) const { delete shape; }
void BulletDeleter::operator()(btCompoundShape* shape) const { delete shape; }
void BulletDeleter::operator()(btTypedConstraint* constraint) const { delete constraint; }

}  // namespace eng
