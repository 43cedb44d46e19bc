/*
 * Keeps a connected body at a recorded placement relative to this object by moving transforms
 * directly. setConnectedBody records the placement, and hold applies it later. A connected body
 * that is not kinematic is placed from this object and then pushed out of solids; a kinematic one
 * leads instead, and this object's own body follows if it is free to move.
 */
#include "host/physics/FixedJoint.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/physics/Physics.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/physics/SolidContacts.hpp"

namespace host {

void FixedJoint::setConnectedBody(Rigidbody* body) {
  connectedBody_.reset(body);
  if (body == nullptr) return;
  const Transform& held = body->transform();
  // Stored in this object's local space, so transformPoint in the later steps can turn it back
  // into a world position.
  relativePosition_ = transform().inverseTransformPoint(held.position());
  relativeRotation_ = transform().rotation().inverse() * held.rotation();
}

void FixedJoint::hold(const std::vector<Collider*>& colliders) {
  Rigidbody* connected = connectedBody_.get();
  if (connected == nullptr) return;
  Rigidbody* own = gameObject().getComponent<Rigidbody>();
  if (!connected->isKinematic) {
    // Placement must come first, because keepOutOfSolids measures its correction from the held
    // position and velocity.
    holdConnected(*connected, own);
    keepOutOfSolids(*connected, own, colliders);
  } else if (own != nullptr && !own->isKinematic) {
    followConnected(*own, *connected);
  }
}

void FixedJoint::holdConnected(Rigidbody& connected, const Rigidbody* own) const {
  const core::Vec3 position = transform().transformPoint(relativePosition_);
  connected.transform().setPosition(position);
  connected.transform().setRotation(transform().rotation() * relativeRotation_);
  if (own == nullptr) return;
  // The held body circles this object's position, so spin adds to its velocity: angular velocity
  // (0, 0, 2) with lever (1, 0, 0) adds (0, 2, 0).
  const core::Vec3 lever = position - transform().position();
  connected.velocity = own->velocity + core::Vec3::cross(own->angularVelocity, lever);
  connected.angularVelocity = own->angularVelocity;
}

void FixedJoint::keepOutOfSolids(Rigidbody& connected, Rigidbody* own,
                                 const std::vector<Collider*>& colliders) {
  // Taken before the push, so the differences below contain only what the solids changed.
  const core::Vec3 heldAt = connected.transform().position();
  const core::Vec3 heldVelocity = connected.velocity;
  pushOutOfSolids(connected, colliders);
  // Without a movable body on this side, the correction stays with the connected body alone.
  if (own == nullptr || own->isKinematic) return;
  // What stopped the held body stops the pair.
  own->transform().setPosition(own->transform().position() + (connected.transform().position() - heldAt));
  own->velocity += connected.velocity - heldVelocity;
}

void FixedJoint::followConnected(Rigidbody& own, const Rigidbody& connected) const {
  const Transform& held = connected.transform();
  // Inverts the rule of holdConnected: held equals own times relative, so own equals held times
  // the inverse of relative.
  transform().setRotation(held.rotation() * relativeRotation_.inverse());
  // Computed after the rotation is set, since the offset to the held body turns with this object;
  // the old rotation would misplace it.
  const core::Vec3 offset = transform().transformPoint(relativePosition_) - transform().position();
  transform().setPosition(held.position() - offset);
  own.velocity = connected.velocity;
  own.angularVelocity = connected.angularVelocity;
}

void FixedJoint::joinFacilities() { world().service<Physics>().add(*this); }
void FixedJoint::leaveFacilities() { world().service<Physics>().remove(*this); }

}  // namespace host
