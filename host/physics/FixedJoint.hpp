#pragma once

#include <vector>

#include "core/Quat.hpp"
#include "core/Vec3.hpp"
#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"

namespace host {

class Collider;
class Rigidbody;

// Keeps a connected rigid body at the placement it had, relative to this
// joint's object, when it was connected, so the pair moves as one piece. After
// every physics step the connected body is put back in place and takes on the
// velocity of the point it is held at; when it is kinematic (moved by game
// code) and this object's body is not, this object follows it instead. Two
// kinematic bodies are left alone. While the joint is disabled, or once the
// connected body is gone, nothing is held.
class FixedJoint : public Component {
 public:
  Rigidbody* connectedBody() const { return connectedBody_.get(); }
  // Connects `body` (nullptr: none) where it is now.
  void setConnectedBody(Rigidbody* body);

  // Puts the pair back in place (the physics step calls it, with the live
  // colliders). Solid colliders that the held body is pushed out of push the
  // whole pair, so a joined pair comes to rest on the ground together.
  void hold(const std::vector<Collider*>& colliders);

 private:
  void joinFacilities() final;
  void leaveFacilities() final;
  void holdConnected(Rigidbody& connected, const Rigidbody* own) const;
  static void keepOutOfSolids(Rigidbody& connected, Rigidbody* own, const std::vector<Collider*>& colliders);
  void followConnected(Rigidbody& own, const Rigidbody& connected) const;

  Ref<Rigidbody> connectedBody_;
  core::Vec3 relativePosition_ = core::Vec3::zero();  // in this object's axes and scale
  core::Quat relativeRotation_ = core::Quat::identity();
};

}  // namespace host
