#pragma once

#include "core/RgbaF.hpp"
#include "core/Vec3.hpp"
#include "host/core/Component.hpp"

namespace host {

// A light that shades the scene while it is enabled on an active object. A
// directional light shines along its object's forward axis from infinitely
// far away; a point light shines from its object's position in every
// direction, fading out at `range`. The drawn light is colour x intensity.
class Light : public Component {
 public:
  enum class Type { Directional, Point };

  Type type = Type::Directional;
  core::RgbaF color = core::RgbaF::white();
  float intensity = 1.f;
  // How far a point light reaches, in world units; directional lights ignore it.
  float range = 10.f;

  // The direction the light travels: the object's forward axis.
  core::Vec3 direction() const;

 private:
  void joinFacilities() final;
  void leaveFacilities() final;
};

}  // namespace host
