#pragma once

#include <cstdint>

namespace host {

class World;

// The world's clock. Game code reads scaled time; nothing reads the wall clock:
// the world advances the clock by the frame time it is stepped with.
//
// Physics runs in fixed steps of game time: each frame adds its scaled time
// to a backlog, and one step of `fixedDeltaTime` runs per whole step in it, so
// the time scale decides how many steps run, never how long one is. One frame
// steps at most `maximumDeltaTime` of backlog (1/3 s by default, never less
// than one step); after a long frame (a stall, a debugger stop) the rest is
// dropped from physics, so one long frame cannot stall the game with
// thousands of steps. Game time and the frame's deltaTime are not capped.
class Time {
 public:
  static constexpr float defaultMaximumDeltaTime = 1.f / 3.f;

  // Scaled seconds of this frame; inside a physics step, the step's length.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Scaled game time at the start of this frame.
  float time() const { return static_cast<float>(time_); }
  double timeAsDouble() const { return time_; }
  // Unscaled time since the world started.
  float realtimeSinceStartup() const { return static_cast<float>(realtime_); }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void setFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0.f ? step : fixedDeltaTime_; }
  // The most game time that one frame hands to physics; values of 0 or less,
  // or not a number, are ignored.
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  void setMaximumDeltaTime(float limit) { maximumDeltaTime_ = limit > 0.f ? limit : maximumDeltaTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  // Whether game time has reached `moment`. Frame times such as 0.02 are not
  // exact in binary, so sums of them fall a hair short of the moment they
  // should hit; that hair must not cost a whole frame.
  bool reached(double moment) const { return time_ + reachTolerance >= moment; }

 private:
  friend class World;

  // Advanced only by the world's frame loop.
  void beginFrame(float frameTime) {
    unscaledDeltaTime_ = frameTime;
    deltaTime_ = frameTime * timeScale_;
    time_ += deltaTime_;
    realtime_ += frameTime;
    ++frameCount_;
  }
  void setInFixedStep(bool inStep) { inFixedStep_ = inStep; }

  // Far below any frame time, above the rounding that waits of up to an hour gather.
  static constexpr double reachTolerance = 1e-4;

  double time_ = 0.0;
  double realtime_ = 0.0;
  float deltaTime_ = 0.f;
  float unscaledDeltaTime_ = 0.f;
  float timeScale_ = 1.f;
  float fixedDeltaTime_ = 0.02f;
  float maximumDeltaTime_ = defaultMaximumDeltaTime;
  std::uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace host
