#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/core/Service.hpp"

namespace host {

// Requests to show a folder in the operating system's file browser. The host
// launches nothing: it records each request and logs it, and the program
// around the game decides what to do. Reached as world.service<FolderOpener>().
class FolderOpener : public Service {
 public:
  explicit FolderOpener(World& world) : Service(world) {}

  // Logs "Open folder: " + path.
  void openFolder(std::string_view path);
  const std::vector<std::string>& openedFolders() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace host
