/*
 * Forwards each call unchanged to Tallykeep2, so these functions hold no state and add no checks
 * of their own.
 */
#include "save/TLK2_utilities.hpp"

#include "save/Tallykeep2.hpp"

namespace tlk2 {

std::string TLK2_utilities::Encrypt(std::string_view toEncrypt) { return Tallykeep2::Encrypt(toEncrypt); }

std::string TLK2_utilities::Decrypt(std::string_view toDecrypt) { return Tallykeep2::Decrypt(toDecrypt); }

void TLK2_utilities::BroadcastAll(std::string_view function, const std::any& arg) {
  Tallykeep2::BroadcastAll(function, arg);
}

}  // namespace tlk2
