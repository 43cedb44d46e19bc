#pragma once

#include "impact/SkinSwapHandler.hpp"

namespace impact {

// The handler of the trunk of a character: swaps its skins as it is damaged and destroyed.
class BodyHandler : public SkinSwapHandler {};

}  // namespace impact
