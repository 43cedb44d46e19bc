#pragma once

#include <memory>
#include <string>

namespace host {

// A recorded motion: its name and running time in seconds. Clips are shared
// and never change; designer data holds them as AnimationClip::Ref.
class AnimationClip {
 public:
  using Ref = std::shared_ptr<const AnimationClip>;

  AnimationClip(std::string name, float length);

  static Ref make(std::string name, float length) {
    return std::make_shared<const AnimationClip>(std::move(name), length);
  }

  const std::string& name() const { return name_; }
  float length() const { return length_; }

 private:
  std::string name_;
  float length_;
};

}  // namespace host
