#pragma once

#include <vector>

#include "core/RgbaF.hpp"
#include "host/core/Ref.hpp"
#include "host/core/Service.hpp"

namespace host {

class Light;

// The active scene's lighting, reached as world.service<RenderSettings>():
// the ambient colour that lights every surface from all sides, and the lights
// that are enabled. Each scene starts with the default ambient colour; its
// builder sets its own.
class RenderSettings : public Service {
 public:
  static constexpr core::RgbaF kDefaultAmbientLight{0.21f, 0.23f, 0.26f, 1.f};

  explicit RenderSettings(World& world) : Service(world) {}

  core::RgbaF ambientLight = kDefaultAmbientLight;

  // The enabled lights on active objects, in the order they were enabled.
  std::vector<Light*> lights() const;

  // Used by lights while they are enabled.
  void add(Light& light);
  void remove(Light& light);

  void sceneLoading() override { ambientLight = kDefaultAmbientLight; }

 private:
  std::vector<Ref<Light>> lights_;
};

}  // namespace host
