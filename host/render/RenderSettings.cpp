/*
 * Keeps registered lights in order, without duplicates, and filters them on each query.
 */
#include "host/render/RenderSettings.hpp"

#include <algorithm>

#include "host/render/Light.hpp"

namespace host {

std::vector<Light*> RenderSettings::lights() const {
  std::vector<Light*> live;
  for (const Ref<Light>& entry : lights_) {
    // Registration alone is not enough: the entry may be empty or its light inactive.
    if (entry && entry->isActiveAndEnabled()) live.push_back(entry.get());
  }
  return live;
}

void RenderSettings::add(Light& light) {
  if (std::find(lights_.begin(), lights_.end(), &light) == lights_.end()) lights_.emplace_back(light);
}

void RenderSettings::remove(Light& light) {
  // Empty entries are swept out here too, since lights() only skips them.
  std::erase_if(lights_, [&](const Ref<Light>& entry) { return !entry || entry.get() == &light; });
}

}  // namespace host
