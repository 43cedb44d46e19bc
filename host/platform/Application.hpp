#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// What the game asks of the application around it. The host never ends the
// process or launches a program: it records the request and logs it, and the
// runner decides what to do.
class Application {
 public:
  // Logs "Application quit requested".
  void quit();
  bool quitRequested() const { return quitRequested_; }

  // Logs "Open URL: " + url.
  void openUrl(std::string_view url);
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

 private:
  bool quitRequested_ = false;
  std::vector<std::string> openedUrls_;
};

}  // namespace host
