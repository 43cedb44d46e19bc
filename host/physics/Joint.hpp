#pragma once

#include <cstdint>

#include "core/Quat.hpp"
#include "core/Vec3.hpp"
#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"

namespace host {

class Rigidbody;
namespace detail {
class Scene3D;
}

// Holds a connected rigid body to the rigid body on this object (or, without
// one, to its place in the world) as they were placed when connected. The
// engine solves the joint with the bodies' motion: a free body held by a
// kinematic one is carried by it; two kinematic bodies are left alone. The
// joined bodies do not collide with each other. While the joint is disabled,
// or once the connected body is gone, nothing is held.
class Joint : public Component {
 public:
  Rigidbody* connectedBody() const { return connectedBody_.get(); }
  // Connects `body` (nullptr: none) where it is now.
  void setConnectedBody(Rigidbody* body);

  // The connected body's placement in this object's frame (unscaled) when it was connected.
  const core::Vec3& connectedPosition() const { return connectedPosition_; }
  const core::Quat& connectedRotation() const { return connectedRotation_; }
  // Changes each time the joint's settings change, so the engine rebuilds it.
  std::uint64_t version() const { return version_; }

 protected:
  void changed() { ++version_; }

 private:
  friend class detail::Scene3D;
  void joinFacilities() final;
  void leaveFacilities() final;

  Ref<Rigidbody> connectedBody_;
  core::Vec3 connectedPosition_ = core::Vec3::zero();
  core::Quat connectedRotation_ = core::Quat::identity();
  std::uint64_t version_ = 0;
};

}  // namespace host
