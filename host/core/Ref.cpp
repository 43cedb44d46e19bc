/*
 * Raises the error for checked access through an empty Ref.
 */
#include "host/core/Ref.hpp"

namespace host {

void throwMissingReference() {
  throw MissingReferenceError("The object of this reference has been destroyed or was never assigned");
}

}  // namespace host
