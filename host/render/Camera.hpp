#pragma once

#include "core/Vec3.hpp"
#include "host/core/Component.hpp"
#include "host/render/Ray.hpp"

namespace host {

// A perspective view of the scene from its object's position, looking along
// its forward axis. Screen points are in pixels from the bottom-left corner of
// the screen, y up (the immediate-mode GUI counts from the top-left instead).
//
// While enabled, a camera takes part in every rendered frame: after the late
// stage the components of its object get onRenderImage, in their order on the
// object, each reading the image the previous one left (see Rendering).
class Camera : public Component {
 public:
  static constexpr std::string_view kMainCameraTag = "MainCamera";

  float fieldOfView = 60.f;  // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  float depth = 0.f;  // cameras render in increasing depth

  // The world's first enabled camera whose object is active and tagged
  // "MainCamera"; nullptr when there is none.
  static Camera* main(const World& world);

  // Screen width over height.
  float aspect() const;

  // The ray from the near plane through the screen point (x, y; z ignored).
  Ray screenPointToRay(const core::Vec3& screenPoint) const;
  // The screen point of a world position: x, y in pixels and z the distance in
  // front of the camera along its forward axis. A point behind the camera has a
  // negative z (its x, y are mirrored, as the perspective divide gives them);
  // one in the camera's own plane comes out at the screen centre.
  core::Vec3 worldToScreenPoint(const core::Vec3& position) const;

 private:
  void joinFacilities() final;
  void leaveFacilities() final;
  float tanHalfFieldOfView() const;
};

}  // namespace host
