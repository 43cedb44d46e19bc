#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"
#include "host/render/Projector.hpp"
#include "host/render/Texture.hpp"

namespace behaviours {

// Animated caustics cast by the projector on its object: the caustics
// texture steps through `images`, one every `Delay` seconds (every frame for
// 0). The projector gets its caustics material on the frame after it is
// found; setting UpdateProjector builds a new one.
class causticsProjector : public host::Component {
 public:
  // The caustics projection shader, as it is found by name.
  static constexpr std::string_view kShaderName = "Projector/Caustics";

  std::vector<std::shared_ptr<const host::Texture>> images;  // the frames; at least one
  float Delay = 0.f;
  std::int32_t curImage = 0;
  float curTime = 0.f;
  host::Ref<host::Projector> p;
  bool setParameters = true;
  float CausticIntensity = 0.f;
  float HeightCut = 0.f;
  float UnderWaterCut = 0.f;
  float CausticsSize = 0.33f;
  bool UpdateProjector = false;

  void update() override;

 private:
  void createMaterial();
  void writeParameters(host::Material& material) const;
  void advanceImage(host::Material& material);
};

}  // namespace behaviours
