#pragma once

#include <string_view>

#include "core/Quat.hpp"
#include "core/Vec3.hpp"

namespace host {

class GameObject;

// The placement of a game object: local position, rotation and scale relative
// to its parent, and the world placement derived from them.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  // Local placement.
  const core::Vec3& localPosition() const { return localPosition_; }
  void setLocalPosition(const core::Vec3& position) { localPosition_ = position; }
  const core::Quat& localRotation() const { return localRotation_; }
  void setLocalRotation(const core::Quat& rotation) { localRotation_ = rotation; }
  const core::Vec3& localScale() const { return localScale_; }
  void setLocalScale(const core::Vec3& scale) { localScale_ = scale; }
  core::Vec3 localEulerAngles() const;
  void setLocalEulerAngles(const core::Vec3& degrees);

  // World placement.
  core::Vec3 position() const;
  void setPosition(const core::Vec3& position);
  core::Quat rotation() const;
  void setRotation(const core::Quat& rotation);
  core::Vec3 eulerAngles() const;
  void setEulerAngles(const core::Vec3& degrees);
  // The world scale as the product of the scales up the hierarchy (exact for
  // unrotated parents, an approximation under rotated, non-uniform ones).
  core::Vec3 lossyScale() const;
  // Sets the local scale so that lossyScale() reads `scale`.
  void setLossyScale(const core::Vec3& scale);

  core::Vec3 right() const;
  core::Vec3 up() const;
  core::Vec3 forward() const;

  // Moves by `offset` in world axes, or in the object's own axes.
  void translate(const core::Vec3& offset, bool inOwnAxes = true);
  // Turns by Euler angles about the object's own axes, or the world's.
  void rotate(const core::Vec3& degrees, bool inOwnAxes = true);
  void lookAt(const core::Vec3& target, const core::Vec3& worldUp = core::Vec3::up());

  core::Vec3 transformPoint(const core::Vec3& local) const;
  core::Vec3 inverseTransformPoint(const core::Vec3& world) const;

  // Hierarchy shortcuts of the owner.
  std::size_t childCount() const;
  Transform* child(std::size_t index) const;
  Transform* find(std::string_view path) const;

 private:
  GameObject& owner_;
  core::Vec3 localPosition_ = core::Vec3::zero();
  core::Quat localRotation_ = core::Quat::identity();
  core::Vec3 localScale_ = core::Vec3::one();
};

}  // namespace host
