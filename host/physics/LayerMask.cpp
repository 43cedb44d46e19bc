/*
 * Looks up layer numbers by exact name in a fixed table and combines them into a bit mask.
 */
#include "host/physics/LayerMask.hpp"

#include <array>
#include <utility>

namespace host {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 5> namedLayers{
    {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}}};

}  // namespace

int LayerMask::nameToLayer(std::string_view name) {
  for (const auto& [layerName, layer] : namedLayers) {
    if (layerName == name) return layer;
  }
  // Marks an unknown name, which getMask skips.
  return -1;
}

LayerMask LayerMask::getMask(std::initializer_list<std::string_view> names) {
  std::uint32_t bits = 0;
  for (std::string_view name : names) {
    const int layer = nameToLayer(name);
    // Layer n sets bit n, so "Water" and "UI" give 16 + 32 = 48; repeated names change nothing.
    if (layer >= 0) bits |= 1u << static_cast<unsigned>(layer);
  }
  return LayerMask(bits);
}

}  // namespace host
