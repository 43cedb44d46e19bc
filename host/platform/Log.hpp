#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class LogLevel { Info, Warning, Error };

// "info", "warning" or "error".
std::string_view logLevelName(LogLevel level);

// Receives every line written to the log.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(LogLevel level, std::string_view text) = 0;
};

// Prints "[info] text", "[warning] text", "[error] text" lines to stderr.
class StderrLogSink : public LogSink {
 public:
  void write(LogLevel level, std::string_view text) override;
};

// Puts a prefix computed at each line (e.g. the game time) before the text and
// passes the line on to another sink.
class PrefixedLogSink : public LogSink {
 public:
  PrefixedLogSink(LogSink& target, std::function<std::string()> prefix)
      : target_(target), prefix_(std::move(prefix)) {}

  void write(LogLevel level, std::string_view text) override;

 private:
  LogSink& target_;
  std::function<std::string()> prefix_;
};

// Keeps every entry, for tests to assert on.
class CapturingLogSink : public LogSink {
 public:
  struct Entry {
    LogLevel level;
    std::string text;
    bool operator==(const Entry&) const = default;
  };

  void write(LogLevel level, std::string_view text) override;

  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<std::string> texts() const;
  bool contains(std::string_view text) const { return count(text) > 0; }
  std::size_t count(std::string_view text) const;
  void clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

// The host log. All lines go to one installed sink (stderr by default).
// Main thread only.
class Log {
 public:
  static void info(std::string_view text) { write(LogLevel::Info, text); }
  static void warning(std::string_view text) { write(LogLevel::Warning, text); }
  static void error(std::string_view text) { write(LogLevel::Error, text); }
  static void write(LogLevel level, std::string_view text);

  // Installs a sink (nullptr: back to the stderr sink) and returns the
  // previous one. The caller keeps ownership and must keep it alive while
  // installed.
  static LogSink* setSink(LogSink* sink);
  static LogSink* sink();

  // The sink used when no other one is installed.
  static StderrLogSink& defaultSink();
};

// Installs a sink for the lifetime of the scope, then restores the previous one.
class ScopedLogSink {
 public:
  explicit ScopedLogSink(LogSink& sink) : previous_(Log::setSink(&sink)) {}
  ~ScopedLogSink() { Log::setSink(previous_); }
  ScopedLogSink(const ScopedLogSink&) = delete;
  ScopedLogSink& operator=(const ScopedLogSink&) = delete;

 private:
  LogSink* previous_;
};

}  // namespace host
