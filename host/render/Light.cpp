/*
 * Ties a light to the world's RenderSettings, adding it on joining and removing it on leaving;
 * direction follows the transform.
 */
#include "host/render/Light.hpp"

#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/render/RenderSettings.hpp"

namespace host {

core::Vec3 Light::direction() const { return transform().forward(); }

void Light::joinFacilities() { world().service<RenderSettings>().add(*this); }
void Light::leaveFacilities() { world().service<RenderSettings>().remove(*this); }

}  // namespace host
