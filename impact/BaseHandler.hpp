#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Vec3.hpp"
#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"
#include "host/render/SkinnedMeshRenderer.hpp"

namespace impact {

class BloodyHoleSFX;

// The base of every body-part handler: counts the hits its part takes and
// passes each hit on to the character's blood-effect hub on the root object.
// Derived handlers decide what a hit changes on their part and call
// BaseHandler::ImpactHandler last, with their own isFatal.
class BaseHandler : public host::Component {
 public:
  enum class HealthStates : std::int32_t { none = 0, damaged = 1, fatal = 2 };

  // The meshes of this part that receive blood holes.
  std::vector<host::Ref<host::SkinnedMeshRenderer>> skinsToCheckImpact;
  // Hits the part can still take; never below -1 (spent).
  std::int32_t health = 5;
  // The value of health at which the part becomes damaged.
  std::int32_t damagedHealth = 1;
  // Found by Init, before the first frame; empty when the root has no hub.
  host::Ref<BloodyHoleSFX> bloodyHoleSFX;

  // Delivers one hit at world point `pos`, travelling along the unit vector
  // `hitDirection`, on a surface with normal `hitNormal`: on to the hub.
  virtual void ImpactHandler(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal, bool isFatal);

  // Finds the hub on the root object of this handler's hierarchy.
  void Init();
  // Counts one hit and tells what it changed. The damaged test comes first,
  // so with damagedHealth 0 the part is never destroyed.
  HealthStates HealthProcessing();
  // Turns the whole character into a rag doll through the hub.
  void Fatality();

  void start() override { Init(); }

 private:
  // The hub, or nullptr after logging that there is none and what that costs.
  BloodyHoleSFX* hubOrReport(std::string_view consequence) const;
};

}  // namespace impact
