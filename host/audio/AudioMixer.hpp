#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// An audio mixer asset and the float parameters it exposes to game code
// (each starts at 0).
class AudioMixer {
 public:
  explicit AudioMixer(const std::vector<std::string>& exposedParameters);

  // False, changing nothing, when the mixer exposes no parameter of that name.
  bool setFloat(std::string_view name, float value);
  std::optional<float> getFloat(std::string_view name) const;

 private:
  std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace host
