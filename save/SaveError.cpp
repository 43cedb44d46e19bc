/*
 * The base class is initialized before the members, so the message is built while the three
 * strings are still intact.
 */
#include "save/SaveError.hpp"

#include <utility>

namespace tlk2 {

SaveFileError::SaveFileError(std::string operation, std::string file, std::string reason)
    : SaveError(operation + " failed on \"" + file + "\": " + reason),
      operation_(std::move(operation)),
      file_(std::move(file)),
      reason_(std::move(reason)) {}

}  // namespace tlk2
