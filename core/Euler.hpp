#pragma once

#include "core/Quat.hpp"
#include "core/Vec3.hpp"

namespace core {

// Euler angles in degrees, in the host's convention: the rotation built from (x, y, z)
// turns about the z axis first, then about the x axis, then about the y axis, all axes
// fixed in the parent's frame. As a quaternion: eulerToQuat({x, y, z}) == qy * qx * qz.
Quat eulerToQuat(const Vec3& degrees);
Quat eulerToQuat(float x, float y, float z);

// The Euler angles of a rotation, each in [0, 360), x read back from [-90, 90] so it lies in
// [0, 90] or [270, 360). When x is at +-90 (y and z turn about the same axis) z is read
// back as 0 and y carries the whole turn. eulerToQuat(quatToEuler(q)) is the rotation q.
Vec3 quatToEuler(const Quat& rotation);

}  // namespace core
