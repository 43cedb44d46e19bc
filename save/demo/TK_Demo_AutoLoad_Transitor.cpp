/*
 * Ties a toggle to a bool held by the value carrier, so the setting outlives a scene change.
 * start() brings the toggle in line with the carrier, and SetAutoLoadState(), callable by name,
 * copies the toggle's state back.
 */
#include "save/demo/TK_Demo_AutoLoad_Transitor.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/MissingReference.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "save/Tallykeep2.hpp"

namespace tlk2 {

const host::Operations& TK_Demo_AutoLoad_Transitor::operations() const {
  static const host::OperationTable<TK_Demo_AutoLoad_Transitor> table{{
      {"SetAutoLoadState", &TK_Demo_AutoLoad_Transitor::SetAutoLoadState},
  }};
  return table;
}

void TK_Demo_AutoLoad_Transitor::start() {
  TLK2_ValueTransitor* carrier = Tallykeep2::ValueTransitor();
  if (!host::requireReferences(*this, "TK_Demo_AutoLoad_Transitor",
                               {{"AutoLoad", bool(AutoLoad)}, {"value carrier", carrier != nullptr}}))
    return;
  // On the first load the default is written to both sides, so that later scenes find a carried
  // value to read.
  if (carrier->firstLoad) {
    AutoLoad->setIsOn(true);
    carrier->setBool(kCarriedName, true);
  } else {
    AutoLoad->setIsOn(carrier->getBool(kCarriedName));
  }
  // Set last: TLK2_ValueDisplayer reads it to learn whether this start has already run.
  sit = true;
}

void TK_Demo_AutoLoad_Transitor::SetAutoLoadState() {
  TLK2_ValueTransitor* carrier = Tallykeep2::ValueTransitor();
  if (AutoLoad && carrier != nullptr) carrier->setBool(kCarriedName, AutoLoad->isOn());
}

}  // namespace tlk2
