/*
 * Adds four named shaders to the world's shader service, two with a pixel function that reads its
 * strength from the material and two by name alone.
 */
#include "content/BehaviourShaders.hpp"

#include <memory>
#include <string>

#include "behaviours/causticsProjector.hpp"
#include "host/core/World.hpp"
#include "host/render/Material.hpp"
#include "host/render/Shaders.hpp"

namespace content {
namespace {

// Colour is scaled and not clamped here, while alpha passes through: red 0.4 at a brightness of
// 1.25 gives 0.5.
core::RgbaF brighten(const core::RgbaF& pixel, const host::Material& material) {
  const float k = material.getFloat("_Brightness");
  return {pixel.r * k, pixel.g * k, pixel.b * k, pixel.a};
}

// Scales alpha and leaves colour alone.
core::RgbaF fade(const core::RgbaF& pixel, const host::Material& material) {
  return {pixel.r, pixel.g, pixel.b, pixel.a * material.getFloat("_Fade")};
}

}  // namespace

void registerBehaviourShaders(host::World& world) {
  host::Shaders& shaders = world.service<host::Shaders>();
  shaders.add(std::make_shared<host::Shader>("Hidden/Brightness", brighten));
  shaders.add(std::make_shared<host::Shader>(std::string(behaviours::causticsProjector::kShaderName)));
  shaders.add(std::make_shared<host::Shader>("Custom/StandInFade", fade));
  shaders.add(std::make_shared<host::Shader>("Custom/ScrollingSurface"));
}

}  // namespace content
