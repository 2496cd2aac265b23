#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>

// Bullet's mathematics has no handedness, so values cross over component by component.

namespace Thalor::Engine {

inline btVector3 ToBullet(Vector3 v)
{
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vector3 position, const Quaternion& rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline Quaternion FromBullet(const btQuaternion& q)
{
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace Thalor::Engine
