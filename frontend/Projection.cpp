/*
 * Builds the 4x4 matrices that carry points from an object's own space to the world, on to the
 * camera and into clip space. Vectors are columns and the translation sits in column 3, so in a
 * product the right-hand matrix acts first: projection times view times placement. The functions
 * share no state; each result depends on the arguments alone.
 */
#include "frontend/Projection.hpp"

#include <cmath>
#include <numbers>

#include "host/core/Transform.hpp"

namespace frontend {

host::Matrix4x4 operator*(const host::Matrix4x4& a, const host::Matrix4x4& b) {
  host::Matrix4x4 product;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float sum = 0.f;
      for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, column);
      product(row, column) = sum;
    }
  }
  return product;
}

host::Matrix4x4 placement(const core::Vec3& position, const core::Quat& rotation, const core::Vec3& scale) {
  // Scaling each axis before turning it gives the columns of translation times rotation times
  // scale.
  const core::Vec3 axes[3] = {rotation * core::Vec3{scale.x, 0.f, 0.f}, rotation * core::Vec3{0.f, scale.y, 0.f},
                              rotation * core::Vec3{0.f, 0.f, scale.z}};
  host::Matrix4x4 matrix = host::Matrix4x4::identity();
  for (int column = 0; column < 3; ++column) {
    matrix(0, column) = axes[column].x;
    matrix(1, column) = axes[column].y;
    matrix(2, column) = axes[column].z;
  }
  matrix(0, 3) = position.x;
  matrix(1, 3) = position.y;
  matrix(2, 3) = position.z;
  return matrix;
}

host::Matrix4x4 placementOf(const host::Transform& transform) {
  return placement(transform.position(), transform.rotation(), transform.lossyScale());
}

core::Vec3 transformDirection(const host::Matrix4x4& m, const core::Vec3& d) {
  return {m(0, 0) * d.x + m(0, 1) * d.y + m(0, 2) * d.z, m(1, 0) * d.x + m(1, 1) * d.y + m(1, 2) * d.z,
          m(2, 0) * d.x + m(2, 1) * d.y + m(2, 2) * d.z};
}

core::Vec3 transformPoint(const host::Matrix4x4& m, const core::Vec3& p) {
  return transformDirection(m, p) + core::Vec3{m(0, 3), m(1, 3), m(2, 3)};
}

host::Matrix4x4 worldToCamera(const core::Vec3& position, const core::Quat& rotation) {
  const core::Vec3 axes[3] = {rotation * core::Vec3{1.f, 0.f, 0.f}, rotation * core::Vec3{0.f, 1.f, 0.f},
                              rotation * core::Vec3{0.f, 0.f, 1.f}};
  host::Matrix4x4 view = host::Matrix4x4::identity();
  for (int row = 0; row < 3; ++row) {
    const core::Vec3& axis = axes[row];
    view(row, 0) = axis.x;
    view(row, 1) = axis.y;
    view(row, 2) = axis.z;
    // The camera's axes as rows undo its rotation, and this entry takes away the eye's offset
    // along each axis. An unturned eye at (0, 0, -10) gets 10 in row 2, so the world's origin lies
    // 10 ahead.
    view(row, 3) = -core::Vec3::dot(axis, position);
  }
  return view;
}

host::Matrix4x4 perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
  const float focal = 1.f / std::tan(fieldOfViewDegrees * std::numbers::pi_v<float> / 360.f);
  // Not started from the identity, because w must come from camera z alone; the entries left unset
  // below have to be zero.
  host::Matrix4x4 clip;
  clip(0, 0) = focal / aspect;
  clip(1, 1) = -focal;
  // After the division by w, depth runs from -1 at nearPlane to 1 at farPlane; the two must
  // differ.
  clip(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
  clip(2, 3) = -2.f * farPlane * nearPlane / (farPlane - nearPlane);
  clip(3, 2) = 1.f;
  return clip;
}

host::Matrix4x4 orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane) {
  host::Matrix4x4 clip = host::Matrix4x4::identity();
  clip(0, 0) = 1.f / halfWidth;
  clip(1, 1) = -1.f / halfHeight;
  clip(2, 2) = 2.f / (farPlane - nearPlane);
  clip(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
  return clip;
}

}  // namespace frontend
