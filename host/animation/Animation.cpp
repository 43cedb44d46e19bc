/*
 * Plays a clip by remembering it together with its start time. Nothing is advanced per frame:
 * whether it still plays is worked out from the world clock on each query.
 */
#include "host/animation/Animation.hpp"

#include "host/core/Time.hpp"
#include "host/core/World.hpp"

namespace host {

void Animation::addClip(AnimationClip::Ref added) {
  if (added) clips_.push_back(std::move(added));
}

const AnimationClip::Ref* Animation::find(std::string_view name) const {
  // The default clip is tried first, so it wins over an added clip of the same name.
  if (clip && clip->name() == name) return &clip;
  for (const AnimationClip::Ref& candidate : clips_) {
    if (candidate->name() == name) return &candidate;
  }
  return nullptr;
}

bool Animation::begin(const AnimationClip::Ref& started) {
  if (!started) return false;
  playing_ = started;
  startedAt_ = world().time().timeAsDouble();
  return true;
}

bool Animation::play() { return begin(clip); }

bool Animation::play(std::string_view name) {
  const AnimationClip::Ref* found = find(name);
  return found != nullptr && begin(*found);
}

void Animation::stop() { playing_.reset(); }

bool Animation::isPlaying() const {
  // A 2 s clip started at 10 s ends at 12 s; playing_ stays set after that, so only the clock
  // check ends it.
  return playing_ && !world().time().reached(startedAt_ + static_cast<double>(playing_->length()));
}

bool Animation::isPlaying(std::string_view name) const { return isPlaying() && playing_->name() == name; }

}  // namespace host
