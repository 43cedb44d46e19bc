#pragma once

#include "host/physics/Joint.hpp"

namespace host {

// A joint that keeps the connected body's placement relative to this one, so
// the pair moves as one piece.
class FixedJoint : public Joint {};

}  // namespace host
