#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// Requests to show a folder in the operating system's file browser. The host
// launches nothing: it records each request and logs it, and the program
// around the game decides what to do. Reached as world.folderOpener().
class FolderOpener {
 public:
  // Logs "Open folder: " + path.
  void openFolder(std::string_view path);
  const std::vector<std::string>& openedFolders() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace host
