#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/core/Component.hpp"

namespace host::packages {

// The input-utility package: named axes read from pairs of keys, reached
// through its single instance: the one most recently created, until it is
// destroyed. Each axis is +1 while its positive key is held, -1 while its
// negative key is held, 0 with both or neither. By default "Horizontal" is
// bound to RightArrow / LeftArrow and "Vertical" to UpArrow / DownArrow; an
// axis with no binding reads 0.
class InputUtility : public Component {
 public:
  struct KeyPair {
    std::string positive;
    std::string negative;
  };

  // nullptr when no instance lives.
  static InputUtility* instance();

  void bindAxis(std::string name, KeyPair keys);
  float getAxis(std::string_view name) const;

  void awake() override;

 private:
  std::map<std::string, KeyPair, std::less<>> axes_{{"Horizontal", {"RightArrow", "LeftArrow"}},
                                                    {"Vertical", {"UpArrow", "DownArrow"}}};
};

}  // namespace host::packages
