/*
 * Rebuilds a list of rows from the value carrier's current contents. refreshValues() removes the
 * old rows, then makes one row per value and fills its cells; it runs on request by name, and from
 * start() if refreshesAtStart() allows it.
 */
#include "save/demo/TLK2_ValueDisplayer.hpp"

#include <vector>

#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"
#include "host/ui/Text.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "save/Tallykeep2.hpp"
#include "save/demo/TK_Demo_AutoLoad_Transitor.hpp"
#include "save/detail/ChildText.hpp"

namespace tlk2 {

namespace {

void setCellText(const host::GameObject& row, const char* cell, const std::string& text) {
  // A row without this cell is left as it is.
  if (host::ui::Text* widget = childText(row, cell)) widget->setText(text);
}

}  // namespace

const host::Operations& TLK2_ValueDisplayer::operations() const {
  static const host::OperationTable<TLK2_ValueDisplayer> table{{
      {"refreshValues", &TLK2_ValueDisplayer::refreshValues},
  }};
  return table;
}

void TLK2_ValueDisplayer::start() {
  if (refreshesAtStart()) refreshValues();
}

bool TLK2_ValueDisplayer::refreshesAtStart() const {
  if (!autoload) return true;
  // Looked up on the toggle's own object; without that component the toggle alone decides.
  const auto* autoLoader = autoload->gameObject().getComponent<TK_Demo_AutoLoad_Transitor>();
  return (autoLoader == nullptr || !autoLoader->sit) && autoload->isOn();
}

void TLK2_ValueDisplayer::refreshValues() {
  // A local copy of the child list, so destroying rows cannot disturb the loop. The rows go even
  // when there is no carrier, which leaves the list empty.
  const std::vector<host::GameObject*> rows = gameObject().children();
  for (host::GameObject* row : rows) world().destroy(*row);
  const TLK2_ValueTransitor* carrier = Tallykeep2::ValueTransitor();
  if (carrier == nullptr) return;
  for (const TLK2_CustomValue& value : carrier->lst_CustomValues) {
    host::GameObject* row = world().instantiate(kRowTemplate);
    // Every row uses the same template, so the loop ends at the first failure.
    if (row == nullptr) return;
    row->setParent(&gameObject(), true);
    row->setName("Value");
    setCellText(*row, "typeRes", value.Type);
    setCellText(*row, "idRes", value.Id);
    setCellText(*row, "valueRes", value.Value);
    // Set after setParent, so the row ends at unit local scale whatever parenting did to it.
    row->transform().setLocalScale(core::Vec3::one());
  }
}

}  // namespace tlk2
