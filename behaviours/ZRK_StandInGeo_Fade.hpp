#pragma once

#include "host/core/Component.hpp"

namespace behaviours {

// Fades stand-in geometry by its distance from the main camera: the own
// material's "_Fade" is 1 up to FadeMinDist and falls to 0 at
// FadeMinDist + FadeDist, interpolated on squared distances (the other way
// round with Invert). A FadeDist of 0 or less makes no fade at all.
class ZRK_StandInGeo_Fade : public host::Component {
 public:
  bool Invert = false;
  float FadeMinDist = 100.f;
  float FadeDist = 10.f;

  // How far into the fade a squared distance is, 0..1.
  float fadeProgress(float squaredDistance) const;

  void update() override;
};

}  // namespace behaviours
