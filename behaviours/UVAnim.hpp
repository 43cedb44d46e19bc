#pragma once

#include "host/core/Component.hpp"

namespace host {
class Material;
}

namespace behaviours {

// Scrolls the main texture of its renderer's own material: the offset of
// "_MainTex" moves on by (speedx, speedy) texture units per second from
// where it stood before the first frame.
class UVAnim : public host::Component {
 public:
  float speedx = 0.1f;
  float speedy = 0.1f;
  float curx = 0.f;
  float cury = 0.f;

  void start() override;
  void update() override;

 private:
  host::Material* ownMaterial() const;
};

}  // namespace behaviours
