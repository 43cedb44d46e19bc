#pragma once

#include <any>
#include <string>
#include <string_view>

namespace tlk2 {

// Static forwarders to the cipher and the broadcast of Tallykeep2.
class TLK2_utilities {
 public:
  TLK2_utilities() = delete;

  static std::string Encrypt(std::string_view toEncrypt);
  static std::string Decrypt(std::string_view toDecrypt);
  static void BroadcastAll(std::string_view function, const std::any& arg = {});
};

}  // namespace tlk2
