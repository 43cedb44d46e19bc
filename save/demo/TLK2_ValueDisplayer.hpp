#pragma once

#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/Toggle.hpp"
#include "save/SaveTemplates.hpp"

namespace tlk2 {

// Lists the value carrier's values as rows of its object, one "ValueCell"
// per value showing its type, name and stored text. The object's children
// are the rows; the displayer owns and replaces all of them. Before its first
// frame it shows the values unless an `autoload` switch says otherwise.
class TLK2_ValueDisplayer : public host::Component {
 public:
  static constexpr const char* kRowTemplate = kValueCellTemplate;

  // The demonstration's auto-load switch; may be empty.
  host::Ref<host::ui::Toggle> autoload;

  void start() override;
  void refreshValues();

  const host::Operations& operations() const override;

 private:
  // Without a switch, always; with one, when it is on and its auto-load
  // component has not yet done its own start.
  bool refreshesAtStart() const;
};

}  // namespace tlk2
