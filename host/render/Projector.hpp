#pragma once

#include <memory>

#include "host/core/Component.hpp"
#include "host/render/Material.hpp"

namespace host {

// Casts its material onto the scene along its object's forward axis (decals,
// caustics, blob shadows). The host keeps the settings; a front end draws them.
class Projector : public Component {
 public:
  std::shared_ptr<Material> material;  // nothing is projected without one
  float fieldOfView = 60.f;            // vertical, in degrees
  float nearClipPlane = 0.1f;
  float farClipPlane = 100.f;
};

}  // namespace host
