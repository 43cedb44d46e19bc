#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace host {

class Component;

// A designer reference a component needs, and whether it is set.
struct DesignerReference {
  std::string_view what;  // e.g. "sound slider"
  bool set;
};

// A component that cannot work without its designer references refuses to
// run: it warns, naming its object and what is missing, and disables itself.
//
// True when every reference is set; otherwise writes "<componentName> on
// <object> has no <the missing ones, joined by "and">; it is disabled" and
// disables the component.
bool requireReferences(Component& component, std::string_view componentName,
                       std::initializer_list<DesignerReference> references);

// The same refusal with a warning worded by the component itself.
void disableForMissing(Component& component, const std::string& warning);

}  // namespace host
