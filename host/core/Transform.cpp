/*
 * Stores a local placement and works out world values on demand by walking up the parents, with
 * nothing cached, so moving a parent needs no update of its children. World getters combine the
 * parent's world value with the local one; world setters undo the parent's part and store the
 * remainder locally. The hierarchy itself belongs to the owning game object.
 */
#include "host/core/Transform.hpp"

#include "core/Euler.hpp"
#include "host/core/GameObject.hpp"

namespace host {

using core::Quat;
using core::Vec3;

namespace {
// Dividing by a zero scale gives 0 on that axis instead of infinity or NaN, so a flattened object
// yields finite local values.
Vec3 divide(const Vec3& a, const Vec3& b) {
  auto safe = [](float n, float d) { return d == 0.f ? 0.f : n / d; };
  return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

Transform* Transform::parent() const {
  GameObject* parent = owner_.parent();
  return parent == nullptr ? nullptr : &parent->transform();
}

Vec3 Transform::localEulerAngles() const { return core::quatToEuler(localRotation_); }
void Transform::setLocalEulerAngles(const Vec3& degrees) { localRotation_ = core::eulerToQuat(degrees); }

Vec3 Transform::position() const {
  const Transform* up = parent();
  return up == nullptr ? localPosition_ : up->transformPoint(localPosition_);
}

void Transform::setPosition(const Vec3& position) {
  const Transform* up = parent();
  localPosition_ = up == nullptr ? position : up->inverseTransformPoint(position);
}

Quat Transform::rotation() const {
  const Transform* up = parent();
  return up == nullptr ? localRotation_ : up->rotation() * localRotation_;
}

// World rotation is parent times local, so the parent's inverse has to be multiplied in from the
// left; the other order gives a different turn.
void Transform::setRotation(const Quat& rotation) {
  const Transform* up = parent();
  localRotation_ = up == nullptr ? rotation : up->rotation().inverse() * rotation;
}

Vec3 Transform::eulerAngles() const { return core::quatToEuler(rotation()); }
void Transform::setEulerAngles(const Vec3& degrees) { setRotation(core::eulerToQuat(degrees)); }

Vec3 Transform::lossyScale() const {
  const Transform* up = parent();
  return up == nullptr ? localScale_ : Vec3::scale(up->lossyScale(), localScale_);
}

void Transform::setLossyScale(const Vec3& scale) {
  const Transform* up = parent();
  localScale_ = up == nullptr ? scale : divide(scale, up->lossyScale());
}

Vec3 Transform::right() const { return rotation() * Vec3::right(); }
Vec3 Transform::up() const { return rotation() * Vec3::up(); }
Vec3 Transform::forward() const { return rotation() * Vec3::forward(); }

void Transform::translate(const Vec3& offset, bool inOwnAxes) {
  setPosition(position() + (inOwnAxes ? rotation() * offset : offset));
}

// Multiplying the turn on the right applies it in the object's own axes and needs no parent. On
// the left it acts in world axes, so it goes through the world rotation and back.
void Transform::rotate(const Vec3& degrees, bool inOwnAxes) {
  const Quat turn = core::eulerToQuat(degrees);
  if (inOwnAxes) {
    localRotation_ = localRotation_ * turn;
  } else {
    const Quat world = rotation();
    setRotation(turn * world);
  }
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
  const Vec3 direction = target - position();
  // A target at the object's own position gives no direction to face, so the rotation stays as it
  // was.
  if (direction.sqrMagnitude() == 0.f) return;
  setRotation(Quat::lookRotation(direction, worldUp));
}

// Exact composition of the local placements up the hierarchy (scale, then
// rotation, then translation at each level).
Vec3 Transform::transformPoint(const Vec3& local) const {
  const Vec3 inParent = localPosition_ + localRotation_ * Vec3::scale(localScale_, local);
  const Transform* up = parent();
  return up == nullptr ? inParent : up->transformPoint(inParent);
}

// Undoes transformPoint() in reverse: outermost parent first, then translation, rotation and scale
// at each level. With position 1 and scale 2 on x and no rotation, local 3 maps to 7, and (7 - 1)
// / 2 gives 3 back.
Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
  const Transform* up = parent();
  const Vec3 inParent = up == nullptr ? world : up->inverseTransformPoint(world);
  return divide(localRotation_.inverse() * (inParent - localPosition_), localScale_);
}

std::size_t Transform::childCount() const { return owner_.childCount(); }

Transform* Transform::child(std::size_t index) const {
  GameObject* object = owner_.child(index);
  return object == nullptr ? nullptr : &object->transform();
}

Transform* Transform::find(std::string_view path) const {
  GameObject* object = owner_.findChild(path);
  return object == nullptr ? nullptr : &object->transform();
}

}  // namespace host
