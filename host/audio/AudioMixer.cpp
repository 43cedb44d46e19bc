/*
 * Holds one float per exposed name. Only the constructor adds names, so setting or reading an
 * unknown one fails without creating an entry.
 */
#include "host/audio/AudioMixer.hpp"

namespace host {

AudioMixer::AudioMixer(const std::vector<std::string>& exposedParameters) {
  for (const std::string& name : exposedParameters) parameters_.emplace(name, 0.f);
}

bool AudioMixer::setFloat(std::string_view name, float value) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  it->second = value;
  return true;
}

std::optional<float> AudioMixer::getFloat(std::string_view name) const {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return std::nullopt;
  return it->second;
}

}  // namespace host
