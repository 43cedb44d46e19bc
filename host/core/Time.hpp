#pragma once

#include <cstdint>

namespace host {

// The world's clock. Game code reads scaled time; nothing reads the wall clock:
// the world advances the clock by the frame time it is stepped with.
class Time {
 public:
  // Scaled seconds of this frame (the fixed step inside physics steps).
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ * timeScale_ : deltaTime_; }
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
  std::uint64_t frameCount() const { return frameCount_; }
  // Whether game time has reached `moment`. Frame times such as 0.02 are not
  // exact in binary, so sums of them fall a hair short of the moment they
  // should hit; that hair must not cost a whole frame.
  bool reached(double moment) const { return time_ + reachTolerance >= moment; }

  // Used by the world's frame loop.
  void beginFrame(float frameTime) {
    unscaledDeltaTime_ = frameTime;
    deltaTime_ = frameTime * timeScale_;
    time_ += deltaTime_;
    realtime_ += frameTime;
    ++frameCount_;
  }
  void setInFixedStep(bool inStep) { inFixedStep_ = inStep; }

 private:
  // Far below any frame time, above the rounding that waits of up to an hour gather.
  static constexpr double reachTolerance = 1e-4;

  double time_ = 0.0;
  double realtime_ = 0.0;
  float deltaTime_ = 0.f;
  float unscaledDeltaTime_ = 0.f;
  float timeScale_ = 1.f;
  float fixedDeltaTime_ = 0.02f;
  std::uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace host
