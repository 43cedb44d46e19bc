#pragma once

#include <algorithm>
#include <memory>
#include <string>

namespace host {

// What sound and animation clips have in common: a name and a running time in
// seconds (negative lengths read as 0). Clips are shared and never change;
// designer data holds them as Clip::Ref (empty for none).
template <class Clip>
class TimedAsset {
 public:
  using Ref = std::shared_ptr<const Clip>;

  TimedAsset(std::string name, float length) : name_(std::move(name)), length_(std::max(length, 0.f)) {}

  static Ref make(std::string name, float length) { return std::make_shared<const Clip>(std::move(name), length); }

  const std::string& name() const { return name_; }
  float length() const { return length_; }

 private:
  std::string name_;
  float length_;
};

}  // namespace host
