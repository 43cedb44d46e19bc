#pragma once

#include <stdexcept>

namespace frontend {

// Drawing was asked for but cannot happen: no window could be opened (there
// is no display, or it refused one), or no GL context could be made.
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace frontend
