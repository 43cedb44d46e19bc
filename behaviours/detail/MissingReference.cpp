/*
 * Logs which component on which object lacks what, then switches that component off.
 */
#include "behaviours/detail/MissingReference.hpp"

#include <string>

#include "host/core/Component.hpp"
#include "host/platform/Log.hpp"

namespace behaviours::detail {

void disableForMissing(host::Component& component, std::string_view componentName, std::string_view what) {
  // Converting the first view to std::string makes the whole chain string concatenation.
  host::Log::warning(std::string(componentName) + " on " + component.name() + " has no " + std::string(what) +
                     "; it is disabled");
  component.setEnabled(false);
}

}  // namespace behaviours::detail
