/*
 * Builds a clip, raising a negative length to 0.
 */
#include "host/animation/AnimationClip.hpp"

#include <algorithm>

namespace host {

AnimationClip::AnimationClip(std::string name, float length)
    : name_(std::move(name)), length_(std::max(length, 0.f)) {}

}  // namespace host
