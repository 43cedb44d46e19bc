#pragma once

#include <string_view>

#include "host/core/Component.hpp"

namespace gameflow {

// Opens the studio's pages in the system browser. The addresses are build
// settings: the fields of the settings asset "links".
class Hyperlinks : public host::Component {
 public:
  static constexpr std::string_view linksAsset = "links";

  void playstore();
  void instagram();
  void twitter();
  void youtube();
  void discord();

  const host::Operations& operations() const override;

 private:
  // Opens the address in the field `link`; a missing asset or field is logged and opens nothing.
  void open(std::string_view link);
};

}  // namespace gameflow
