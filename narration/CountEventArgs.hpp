#pragma once

namespace Voxtale {

// The arguments of a count change: the count after it.
class CountEventArgs {
 public:
  explicit CountEventArgs(float curCount) : currentCount(curCount) {}
  float CurrentCount() const { return currentCount; }

 private:
  float currentCount;
};

}  // namespace Voxtale
