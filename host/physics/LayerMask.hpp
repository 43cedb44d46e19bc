#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace host {

// A set of object layers (0..31) for physics queries. Layers have names:
// 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr explicit LayerMask(std::uint32_t bits) : bits_(bits) {}

  static constexpr LayerMask everything() { return LayerMask(0xFFFFFFFFu); }
  // What ray casts look at unless told otherwise: every layer but "Ignore Raycast".
  static constexpr LayerMask defaultRaycastLayers() { return LayerMask(~(1u << 2)); }
  // The layer of that name; -1 for a name no layer has.
  static int nameToLayer(std::string_view name);
  // The layers of those names; unknown names add nothing.
  static LayerMask getMask(std::initializer_list<std::string_view> names);

  constexpr std::uint32_t bits() const { return bits_; }
  constexpr bool contains(int layer) const {
    return layer >= 0 && layer < 32 && (bits_ & (1u << static_cast<unsigned>(layer))) != 0;
  }

 private:
  std::uint32_t bits_ = 0;
};

}  // namespace host
