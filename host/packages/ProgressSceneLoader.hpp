#pragma once

#include <string>
#include <string_view>

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"

namespace host::packages {

// The loading package's scene loader: shows a loading panel and loads a
// scene in the background over a few frames, its progress going from 0 to 1,
// then opens it.
class ProgressSceneLoader : public Component {
 public:
  Ref<GameObject> loadingPanel;
  int loadFrames = 4;

  // Refused with an error in the log when no scene has that name.
  void LoadScene(std::string_view name);

  float progress() const { return progress_; }
  // The scene of the last accepted LoadScene; empty before one.
  const std::string& sceneLoading() const { return sceneLoading_; }

 private:
  Routine load(int buildIndex);

  float progress_ = 0.f;
  std::string sceneLoading_;
};

}  // namespace host::packages
