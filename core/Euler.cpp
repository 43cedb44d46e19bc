#include "core/Euler.hpp"

#include <cmath>
#include <numbers>

namespace core {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

// Below this cosine of the x angle, y and z can no longer be told apart.
constexpr double kGimbalCosine = 1e-6;

// An angle in degrees brought into [0, 360), with no negative zero.
float wrapDegrees(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0.0) {
    d += 360.0;
  }
  const float f = static_cast<float>(d);
  return (f >= 360.0f || f == 0.0f) ? 0.0f : f;
}

}  // namespace

Quat eulerToQuat(const Vec3& degrees) { return eulerToQuat(degrees.x, degrees.y, degrees.z); }

Quat eulerToQuat(float x, float y, float z) {
  const double hx = x * kDegToRad * 0.5;
  const double hy = y * kDegToRad * 0.5;
  const double hz = z * kDegToRad * 0.5;
  const double sx = std::sin(hx), cx = std::cos(hx);
  const double sy = std::sin(hy), cy = std::cos(hy);
  const double sz = std::sin(hz), cz = std::cos(hz);
  // qy * qx * qz written out.
  const double qx = cy * sx * cz + sy * cx * sz;
  const double qy = sy * cx * cz - cy * sx * sz;
  const double qz = cy * cx * sz - sy * sx * cz;
  const double qw = cy * cx * cz + sy * sx * sz;
  return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
}

Vec3 quatToEuler(const Quat& rotation) {
  double x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
  const double n = std::sqrt(x * x + y * y + z * z + w * w);
  if (!(n > 0.0) || !std::isfinite(n)) {
    return Vec3::zero();
  }
  x /= n;
  y /= n;
  z /= n;
  w /= n;

  // The entries of the rotation matrix Ry(b) * Rx(a) * Rz(c) that are needed:
  //   m02 = sin b cos a, m22 = cos b cos a, m12 = -sin a,
  //   m00, m01, m20, m21 to recover c once b is known.
  const double m00 = 1.0 - 2.0 * (y * y + z * z);
  const double m01 = 2.0 * (x * y - w * z);
  const double m02 = 2.0 * (x * z + w * y);
  const double m12 = 2.0 * (y * z - w * x);
  const double m20 = 2.0 * (x * z - w * y);
  const double m21 = 2.0 * (y * z + w * x);
  const double m22 = 1.0 - 2.0 * (x * x + y * y);

  const double cosA = std::hypot(m02, m22);
  double a = 0.0, b = 0.0, c = 0.0;
  if (cosA < kGimbalCosine) {
    // x at +-90: only y - z (x = +90) or y + z (x = -90) is defined; give it all to y.
    if (-m12 > 0.0) {
      a = std::numbers::pi / 2.0;
      b = std::atan2(m01, m00);
    } else {
      a = -std::numbers::pi / 2.0;
      b = std::atan2(-m01, m00);
    }
  } else {
    b = std::atan2(m02, m22);
    // Undo the y turn, leaving Rx(a) * Rz(c), whose entries give a and c without the
    // loss of precision that reading them off the full matrix has near the poles.
    const double sb = std::sin(b), cb = std::cos(b);
    const double r00 = cb * m00 - sb * m20;
    const double r01 = cb * m01 - sb * m21;
    const double r22 = sb * m02 + cb * m22;
    a = std::atan2(-m12, r22);
    c = std::atan2(-r01, r00);
  }
  return {wrapDegrees(a * kRadToDeg), wrapDegrees(b * kRadToDeg), wrapDegrees(c * kRadToDeg)};
}

}  // namespace core
