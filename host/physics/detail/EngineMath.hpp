#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "core/Quat.hpp"
#include "core/Vec3.hpp"

namespace host::detail {

// The 3D engine's vectors and rotations share the host's axes and turning
// sense, component by component.
inline btVector3 toEngine(const core::Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion toEngine(const core::Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toEngine(const core::Vec3& position, const core::Quat& rotation) {
  return btTransform(toEngine(rotation), toEngine(position));
}
inline core::Vec3 fromEngine(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline core::Quat fromEngine(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace host::detail
