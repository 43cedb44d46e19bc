/*
 * Stores each quit or URL request before logging it, so a log sink already sees the updated state.
 */
#include "host/platform/Application.hpp"

#include "host/platform/Log.hpp"

namespace host {

void Application::quit() {
  quitRequested_ = true;
  Log::info("Application quit requested");
}

void Application::openUrl(std::string_view url) {
  openedUrls_.emplace_back(url);
  Log::info("Open URL: " + std::string(url));
}

}  // namespace host
