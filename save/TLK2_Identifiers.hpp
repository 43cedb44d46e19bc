#pragma once

#include <string>

namespace tlk2 {

// A record carried with the save settings; nothing in the save system reads it.
struct TLK2_Identifiers {
  std::string value;
  std::string owner;
};

}  // namespace tlk2
