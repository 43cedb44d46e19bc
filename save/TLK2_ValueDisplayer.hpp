#pragma once

#include "host/Component.hpp"

namespace tlk2 {

// Lists the value carrier's values as rows of its object, one "ValueCell"
// per value showing its type, name and stored text. The object's children
// are the rows; the displayer owns and replaces all of them.
class TLK2_ValueDisplayer : public host::Component {
 public:
  static constexpr const char* kRowTemplate = "ValueCell";

  void start() override;
  void refreshValues();

  const host::Operations& operations() const override;
};

}  // namespace tlk2
