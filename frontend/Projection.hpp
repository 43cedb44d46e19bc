#pragma once

#include "core/Quat.hpp"
#include "core/Vec3.hpp"
#include "host/render/Matrix4x4.hpp"

namespace host {
class Transform;
}

namespace frontend {

// The matrices that take world positions to clip space. Camera space has x to
// the right, y up and z forward (the camera's own axes); clip space is
// OpenGL's, with y turned over so that a target's first row holds the top of
// the picture (the order pictures are stored and read back in).

host::Matrix4x4 operator*(const host::Matrix4x4& a, const host::Matrix4x4& b);

// Local to world space: scaled, then turned, then moved.
host::Matrix4x4 placement(const core::Vec3& position, const core::Quat& rotation, const core::Vec3& scale);
// The same for a transform's world placement.
host::Matrix4x4 placementOf(const host::Transform& transform);
// A point, or a direction (which is not moved), through a matrix whose last row is (0, 0, 0, 1).
core::Vec3 transformPoint(const host::Matrix4x4& matrix, const core::Vec3& point);
core::Vec3 transformDirection(const host::Matrix4x4& matrix, const core::Vec3& direction);

// World to camera space for an eye at `position` turned by `rotation`.
host::Matrix4x4 worldToCamera(const core::Vec3& position, const core::Quat& rotation);
// Camera space to clip space in perspective: a vertical field of view in degrees.
host::Matrix4x4 perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
// Camera space to clip space without perspective: the box of half sizes
// `halfWidth` by `halfHeight` around the view axis, from `nearPlane` to `farPlane`.
host::Matrix4x4 orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane);

}  // namespace frontend
