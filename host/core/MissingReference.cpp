/*
 * Checks that the references a component needs are set; when some are not, one warning lists them
 * all and the component is disabled, and the false result tells the caller not to go on.
 */
#include "host/core/MissingReference.hpp"

#include <vector>

#include "host/core/Component.hpp"
#include "host/platform/Log.hpp"

namespace host {

namespace {

// "a", "a and b", "a, b and c".
std::string joined(const std::vector<std::string_view>& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // With three parts, index 1 gets ", " and index 2 gets " and " because 2 + 1 == 3, giving "a,
    // b and c".
    if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
    text += parts[i];
  }
  return text;
}

}  // namespace

bool requireReferences(Component& component, std::string_view componentName,
                       std::initializer_list<DesignerReference> references) {
  std::vector<std::string_view> missing;
  for (const DesignerReference& reference : references) {
    if (!reference.set) missing.push_back(reference.what);
  }
  if (missing.empty()) return true;
  disableForMissing(component, std::string(componentName) + " on " + component.name() + " has no " +
                                   joined(missing) + "; it is disabled");
  return false;
}

void disableForMissing(Component& component, const std::string& warning) {
  Log::warning(warning);
  component.setEnabled(false);
}

}  // namespace host
