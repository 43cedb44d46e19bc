/*
 * Applies each change to the count first, then raises CountChanged with the new total.
 */
#include "narration/NarrationCountElement.hpp"

namespace Voxtale {

void NarrationCountElement::Increment(float by) {
  count += by;
  Announce();
}

void NarrationCountElement::Decrement(float by) {
  count -= by;
  Announce();
}

}  // namespace Voxtale
