/*
 * Builds, blends and compares rotations held as quaternions. Inputs arrive as floats, most of the
 * work runs in double, and toFloat scales the result to unit length, turning zero or non-finite
 * ones into identity. slerp and rotateTowards are thin layers over slerpUnclamped. lookRotation
 * derives three perpendicular axes for fromBasis, and hands over to fromToRotation when the up
 * direction gives none.
 */
#include "core/Quat.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

// Double-precision working copy, so that chains of operations lose less.
struct DQuat {
  double x, y, z, w;
};

struct DVec {
  double x, y, z;
};

DVec toD(const Vec3& v) { return {v.x, v.y, v.z}; }
double dotD(const DVec& a, const DVec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
DVec crossD(const DVec& a, const DVec& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double length(const DVec& v) { return std::sqrt(dotD(v, v)); }
DVec scaled(const DVec& v, double s) { return {v.x * s, v.y * s, v.z * s}; }

Quat toFloat(const DQuat& q) {
  const double n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // Written as !(n > 0.0) so that NaN also ends up as identity.
  if (!(n > 0.0) || !std::isfinite(n)) {
    return Quat::identity();
  }
  return {static_cast<float>(q.x / n), static_cast<float>(q.y / n), static_cast<float>(q.z / n),
          static_cast<float>(q.w / n)};
}

// Rotation matrix given by its columns (the images of right, up and forward) to quaternion.
Quat fromBasis(const DVec& r, const DVec& u, const DVec& f) {
  const double m00 = r.x, m10 = r.y, m20 = r.z;
  const double m01 = u.x, m11 = u.y, m21 = u.z;
  const double m02 = f.x, m12 = f.y, m22 = f.z;
  const double trace = m00 + m11 + m22;
  DQuat q{};
  // Each branch takes the root for a component that is well away from zero, because s is four
  // times that component and divides the others. A half turn about up has diagonal (-1, 1, -1) and
  // trace -1, so the m11 branch gets s = 4 and y = 1.
  if (trace > 0.0) {
    const double s = std::sqrt(trace + 1.0) * 2.0;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
  } else if (m00 > m11 && m00 > m22) {
    const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
  }
  return toFloat(q);
}

Quat halfTurn(const DVec& unitAxis) { return toFloat({unitAxis.x, unitAxis.y, unitAxis.z, 0.0}); }

}  // namespace

Quat Quat::inverse() const {
  const float n = dot(*this, *this);
  if (!(n > 0.0f)) {
    return identity();
  }
  // Dividing the conjugate by the squared length gives the true inverse of a non-unit quaternion
  // too, so the result is not rescaled to unit length.
  return {-x / n, -y / n, -z / n, w / n};
}

Quat Quat::normalized() const { return toFloat({x, y, z, w}); }

float Quat::angle(const Quat& a, const Quat& b) {
  // The angle of the relative turn b * conj(a), read through atan2 to stay precise for small angles.
  const Quat ua = a.normalized();
  const Quat ub = b.normalized();
  const DQuat p{ua.x, ua.y, ua.z, ua.w};
  const DQuat q{ub.x, ub.y, ub.z, ub.w};
  const double rx = -q.w * p.x + q.x * p.w - q.y * p.z + q.z * p.y;
  const double ry = -q.w * p.y + q.x * p.z + q.y * p.w - q.z * p.x;
  const double rz = -q.w * p.z - q.x * p.y + q.y * p.x + q.z * p.w;
  const double rw = q.w * p.w + q.x * p.x + q.y * p.y + q.z * p.z;
  const double s = std::sqrt(rx * rx + ry * ry + rz * rz);
  // q and -q are the same rotation, so the sign of rw is dropped. That keeps atan2 within 0 to 90
  // degrees and the doubled angle within 0 to 180.
  return static_cast<float>(2.0 * std::atan2(s, std::fabs(rw)) * kRadToDeg);
}

Quat Quat::angleAxis(float degrees, const Vec3& axis) {
  const DVec a = toD(axis);
  const double len = length(a);
  if (!(len > 0.0)) {
    return identity();
  }
  const double half = degrees * kDegToRad * 0.5;
  // Dividing by the length here lets the axis have any nonzero length. 90 degrees about up gives y
  // = w = 0.7071, the sine and cosine of 45.
  const double s = std::sin(half) / len;
  return toFloat({a.x * s, a.y * s, a.z * s, std::cos(half)});
}

Quat Quat::lookRotation(const Vec3& forward, const Vec3& upwards) {
  const DVec f0 = toD(forward);
  const double fLen = length(f0);
  if (!(fLen > 1e-12)) {
    return identity();
  }
  const DVec f = scaled(f0, 1.0 / fLen);
  // The operand order sets the handedness: up (0, 1, 0) cross forward (0, 0, 1) is right (1, 0,
  // 0).
  DVec r = crossD(toD(upwards), f);
  const double rLen = length(r);
  if (!(rLen > 1e-9)) {
    // No plane to take "up" from: fall back to the plain turn from forward.
    return fromToRotation(Vec3::forward(), forward);
  }
  r = scaled(r, 1.0 / rLen);
  // Recomputed from f and r, so `upwards` need not be perpendicular to `forward`.
  const DVec u = crossD(f, r);
  return fromBasis(r, u, f);
}

Quat Quat::fromToRotation(const Vec3& from, const Vec3& to) {
  const DVec a0 = toD(from);
  const DVec b0 = toD(to);
  const double aLen = length(a0);
  const double bLen = length(b0);
  if (!(aLen > 0.0) || !(bLen > 0.0)) {
    return identity();
  }
  const DVec a = scaled(a0, 1.0 / aLen);
  const DVec b = scaled(b0, 1.0 / bLen);
  const double d = dotD(a, b);
  // Near 180 degrees both the cross product and 1 + d vanish, leaving the formula below without an
  // axis.
  if (d < -1.0 + 1e-12) {
    // Opposite directions: half a turn about any axis perpendicular to `from`.
    DVec axis = crossD(DVec{1.0, 0.0, 0.0}, a);
    if (length(axis) < 1e-6) {
      axis = crossD(DVec{0.0, 1.0, 0.0}, a);
    }
    return halfTurn(scaled(axis, 1.0 / length(axis)));
  }
  const DVec c = crossD(a, b);
  // Normalising (a x b, 1 + cos) yields the half angle without trigonometry: at 90 degrees both
  // parts have length 1 and become 0.7071.
  return toFloat({c.x, c.y, c.z, 1.0 + d});
}

Quat Quat::slerp(const Quat& a, const Quat& b, float t) {
  return slerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quat Quat::slerpUnclamped(const Quat& a, const Quat& b, float t) {
  const Quat ua = a.normalized();
  Quat ub = b.normalized();
  double d = static_cast<double>(ua.x) * ub.x + static_cast<double>(ua.y) * ub.y +
             static_cast<double>(ua.z) * ub.z + static_cast<double>(ua.w) * ub.w;
  // Negating one end keeps its rotation but makes the blend take the shorter arc.
  if (d < 0.0) {
    ub = {-ub.x, -ub.y, -ub.z, -ub.w};
    d = -d;
  }
  double wa = 1.0 - t;
  double wb = t;
  // For nearly equal rotations sin(theta) approaches zero, so the linear weights set above are
  // kept and toFloat restores the length.
  if (d < 0.9999) {
    const double theta = std::acos(std::min(d, 1.0));
    const double s = std::sin(theta);
    wa = std::sin((1.0 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return toFloat(
      {wa * ua.x + wb * ub.x, wa * ua.y + wb * ub.y, wa * ua.z + wb * ub.z, wa * ua.w + wb * ub.w});
}

Quat Quat::lerp(const Quat& a, const Quat& b, float t) {
  const double s = std::clamp(t, 0.0f, 1.0f);
  const double sign = dot(a, b) < 0.0f ? -1.0 : 1.0;
  const double wa = 1.0 - s;
  const double wb = s * sign;
  return toFloat({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quat Quat::rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float full = angle(from, to);
  // Equal rotations would otherwise divide by zero below.
  if (full == 0.0f) {
    return to;
  }
  // The cap at 1 stops the turn at `to`: with 90 degrees between them, a maxDegrees of 30 gives a
  // third of the way.
  return slerpUnclamped(from, to, std::min(1.0f, maxDegrees / full));
}

bool approxEqual(const Quat& a, const Quat& b, float eps) {
  const auto within = [eps](const Quat& p, const Quat& q, float sign) {
    return std::fabs(p.x - sign * q.x) <= eps && std::fabs(p.y - sign * q.y) <= eps &&
           std::fabs(p.z - sign * q.z) <= eps && std::fabs(p.w - sign * q.w) <= eps;
  };
  return within(a, b, 1.0f) || within(a, b, -1.0f);
}

}  // namespace core
