#pragma once

#include <string_view>

namespace host {
class Component;
}

namespace behaviours::detail {

// Writes "<component> on <object> has no <what>; it is disabled" as a warning
// and disables the component.
void disableForMissing(host::Component& component, std::string_view componentName, std::string_view what);

}  // namespace behaviours::detail
