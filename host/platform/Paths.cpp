/*
 * Works out the data, cache and content folders from environment variables, the running program's
 * location and a build-time setting. Between the helpers an empty path means "not found", and the
 * caller then moves on to its next choice. Paths::fromEnvironment starts from Paths::defaults and
 * replaces folders one by one, so one override leaves the other two alone.
 */
#include "host/platform/Paths.hpp"

#include <cstdlib>
#include <system_error>

namespace host {

namespace {

// The variable's value, or empty when unset or empty.
std::filesystem::path fromVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path homeFolder() {
  std::filesystem::path home = fromVariable("HOME");
  if (home.empty()) home = std::filesystem::temp_directory_path();
  return home;
}

std::filesystem::path userFolder(const char* variable, const std::filesystem::path& fallbackBelowHome) {
  std::filesystem::path base = fromVariable(variable);
  if (base.empty()) base = homeFolder() / fallbackBelowHome;
  return base;
}

std::string withoutTrailingSeparator(const std::filesystem::path& folder) {
  // The loop below stops at one character, so "/data/game/" becomes "/data/game" while the root
  // "/" stays whole.
  std::string text = folder.generic_string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::filesystem::path contentFolder(std::string_view appName) {
  std::error_code error;
  // On Linux this link names the running executable. Where it cannot be read, the error code keeps
  // the call from throwing and the build-time folder is used.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    std::filesystem::path installed = Paths::contentBeside(program, appName);
    if (!installed.empty()) return installed;
  }
  return GAME_CONTENT_DIR;
}

}  // namespace

Paths Paths::defaults(std::string_view appName) {
  const std::filesystem::path app{std::string(appName)};
  return Paths{userFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share") / app,
               userFolder("XDG_CACHE_HOME", ".cache") / app, contentFolder(appName)};
}

std::filesystem::path Paths::contentBeside(const std::filesystem::path& program, std::string_view appName) {
  // For /opt/bin/run and the app "demo", the two parent steps give /opt, so the candidate is
  // /opt/share/demo.
  std::filesystem::path installed = program.parent_path().parent_path() / "share" / std::string(appName);
  std::error_code error;
  // With the error code, a folder that cannot be examined counts as absent instead of throwing.
  return std::filesystem::is_directory(installed / "assets", error) ? installed : std::filesystem::path();
}

Paths Paths::fromEnvironment(std::string_view appName) {
  Paths paths = defaults(appName);
  // An override is the complete folder: the app name is not appended to it.
  if (auto data = fromVariable("GAME_DATA_DIR"); !data.empty()) paths.persistentData = data;
  if (auto cache = fromVariable("GAME_CACHE_DIR"); !cache.empty()) paths.temporaryCache = cache;
  if (auto content = fromVariable("GAME_CONTENT_DIR"); !content.empty()) paths.content = content;
  return paths;
}

std::string Paths::persistentDataPathText() const { return withoutTrailingSeparator(persistentData); }

std::string Paths::temporaryCachePathText() const { return withoutTrailingSeparator(temporaryCache); }

std::filesystem::path Paths::settingsAssetFile(std::string_view name) const {
  return content / "assets" / (std::string(name) + ".xml");
}

}  // namespace host
