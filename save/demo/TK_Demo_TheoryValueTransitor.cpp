/*
 * Takes a name and a value typed into input fields and stores them in the value carrier under the
 * type picked in a dropdown. EnterCommand(), callable by name, reads the widgets, lets carry()
 * parse and store, then has the displayer rebuild its rows.
 */
#include "save/demo/TK_Demo_TheoryValueTransitor.hpp"

#include <optional>

#include "core/InvariantText.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/MissingReference.hpp"
#include "host/platform/Log.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "save/Tallykeep2.hpp"

namespace tlk2 {

const host::Operations& TK_Demo_TheoryValueTransitor::operations() const {
  static const host::OperationTable<TK_Demo_TheoryValueTransitor> table{{
      {"EnterCommand", &TK_Demo_TheoryValueTransitor::EnterCommand},
  }};
  return table;
}

void TK_Demo_TheoryValueTransitor::start() {
  // The result is not needed here, since EnterCommand() checks the same references before each
  // use.
  host::requireReferences(*this, "TK_Demo_TheoryValueTransitor",
                          {{"dropdown", bool(dropdown)},
                           {"inputFieldName", bool(inputFieldName)},
                           {"inputFieldValue", bool(inputFieldValue)},
                           {"vd", bool(vd)}});
}

void TK_Demo_TheoryValueTransitor::EnterCommand() {
  if (!dropdown || !inputFieldName || !inputFieldValue || !vd) return;
  carry(dropdown->value(), inputFieldName->text(), inputFieldValue->text());
  // Runs even when carry() stored nothing; the rows then show the unchanged values.
  vd->refreshValues();
}

void TK_Demo_TheoryValueTransitor::carry(int choice, const std::string& name,
                                         const std::string& value) const {
  TLK2_ValueTransitor* carrier = Tallykeep2::ValueTransitor();
  if (carrier == nullptr) return;
  switch (choice) {
    case Float:
      // Tests whether parsing succeeded, not the number itself, so "0" is carried. On failure the
      // carrier is not touched, and a value already held under this name stays.
      if (const std::optional<float> number = core::parseFloat(value)) {
        carrier->setFloat(name, *number);
      } else {
        host::Log::info("\"" + value + "\" is not a float; nothing was carried");
      }
      break;
    case Int:
      if (const std::optional<std::int32_t> number = core::parseInt(value)) {
        carrier->setInt(name, *number);
      } else {
        host::Log::info("\"" + value + "\" is not an integer; nothing was carried");
      }
      break;
    case String:
      // Text needs no parsing, so it is passed on as typed, even when empty.
      carrier->setString(name, value);
      break;
    default:
      break;
  }
}

}  // namespace tlk2
