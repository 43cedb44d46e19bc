#pragma once

#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/Dropdown.hpp"
#include "host/ui/InputField.hpp"
#include "save/demo/TLK2_ValueDisplayer.hpp"

namespace tlk2 {

// The value carrier's console: sets the typed name to the typed value, as a
// string, an integer or a float by the dropdown's choice, and shows the
// carried values again.
class TK_Demo_TheoryValueTransitor : public host::Component {
 public:
  enum Choice { String = 0, Int = 1, Float = 2 };

  host::Ref<host::ui::Dropdown> dropdown;
  host::Ref<host::ui::InputField> inputFieldName;
  host::Ref<host::ui::InputField> inputFieldValue;
  host::Ref<TLK2_ValueDisplayer> vd;

  void start() override;
  void EnterCommand();

  const host::Operations& operations() const override;

 private:
  // Carries the value; a value that does not read as the chosen number is refused in the log.
  void carry(int choice, const std::string& name, const std::string& value) const;
};

}  // namespace tlk2
