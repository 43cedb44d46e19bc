#include "host/physics/FixedJoint.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/physics/Physics.hpp"
#include "host/physics/Rigidbody.hpp"

namespace host {

void FixedJoint::setConnectedBody(Rigidbody* body) {
  connectedBody_.reset(body);
  if (body == nullptr) return;
  const Transform& held = body->transform();
  relativePosition_ = transform().inverseTransformPoint(held.position());
  relativeRotation_ = transform().rotation().inverse() * held.rotation();
}

void FixedJoint::hold() {
  Rigidbody* body = connectedBody_.get();
  if (body == nullptr) return;
  const core::Vec3 position = transform().transformPoint(relativePosition_);
  body->transform().setPosition(position);
  body->transform().setRotation(transform().rotation() * relativeRotation_);
  const Rigidbody* own = gameObject().getComponent<Rigidbody>();
  if (own == nullptr) return;
  const core::Vec3 lever = position - transform().position();
  body->velocity = own->velocity + core::Vec3::cross(own->angularVelocity, lever);
  body->angularVelocity = own->angularVelocity;
}

void FixedJoint::onEnable() { world().service<Physics>().add(*this); }
void FixedJoint::onDisable() { world().service<Physics>().remove(*this); }

}  // namespace host
