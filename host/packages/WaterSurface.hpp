#pragma once

#include "host/core/Component.hpp"

namespace host::packages {

// The water package's surface: every frame it publishes the direction its
// water flows in (its object's forward axis, flattened onto the ground plane
// and made unit length) as the global shader floats "_WaterLocalUvNX" and
// "_WaterLocalUvNZ", for the water shaders and whatever follows the current.
class WaterSurface : public Component {
 public:
  static constexpr std::string_view kFlowX = "_WaterLocalUvNX";
  static constexpr std::string_view kFlowZ = "_WaterLocalUvNZ";

  void update() override;
};

}  // namespace host::packages
