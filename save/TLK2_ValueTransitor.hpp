#pragma once

#include <cstdint>
#include <vector>

#include "host/core/Component.hpp"
#include "save/TLK2_CustomValue.hpp"
#include "save/TypedValueMembers.hpp"

namespace tlk2 {

// Carries typed values from one scene to the next, in memory only. Its object
// survives every scene load.
class TLK2_ValueTransitor : public host::Component {
 public:
  std::vector<TLK2_CustomValue> lst_CustomValues;
  // True until the first level-loaded report this carrier receives.
  bool firstLoad = true;

  void awake() override;
  void onLevelWasLoaded(int buildIndex) override;

  // Typed values: getBool, setBool, ... as at the manager's map scope.
  TLK2_TYPED_VALUE_MEMBERS(, lst_CustomValues, , const)

 private:
  // The report of the scene load that built the carrier's own scene arrives in
  // the frame of its creation; only later reports are later scenes.
  std::uint64_t createdInFrame_ = 0;
};

}  // namespace tlk2
