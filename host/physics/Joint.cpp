/*
 * Records the connected body's placement in this object's frame and enters the joint in its
 * world's Physics service.
 */
#include "host/physics/Joint.hpp"

#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/physics/Physics.hpp"
#include "host/physics/Rigidbody.hpp"

namespace host {

void Joint::setConnectedBody(Rigidbody* body) {
  connectedBody_.reset(body);
  // Comes before the null return so that disconnecting also raises the version; the recorded
  // placement then keeps its old values.
  changed();
  if (body == nullptr) return;
  const core::Quat inverse = transform().rotation().inverse();
  connectedPosition_ = inverse * (body->transform().position() - transform().position());
  connectedRotation_ = inverse * body->transform().rotation();
}

void Joint::joinFacilities() { world().service<Physics>().join(*this); }
void Joint::leaveFacilities() { world().service<Physics>().leave(*this); }

}  // namespace host
