#pragma once

#include "impact/SkinSwapHandler.hpp"

namespace impact {

// The handler of a leg or an upper arm: swaps its skins as it is damaged and destroyed.
class LimbHandler : public SkinSwapHandler {};

}  // namespace impact
