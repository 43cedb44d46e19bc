/*
 * Routes log lines to one process-wide sink pointer, with a stderr sink as the fallback. A null
 * pointer stands for that fallback, so a write has a target even before a sink is installed. Sinks
 * can be chained: the prefixing one builds a new line and hands it to its target.
 */
#include "host/platform/Log.hpp"

#include <algorithm>
#include <cstdio>

namespace host {

namespace {
LogSink* installedSink = nullptr;
}

std::string_view logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void StderrLogSink::write(LogLevel level, std::string_view text) {
  const std::string_view name = logLevelName(level);
  // The views need not end in a null character, so the precision limits how much is read.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
               static_cast<int>(text.size()), text.data());
}

void PrefixedLogSink::write(LogLevel level, std::string_view text) {
  // Calling an empty std::function would throw, so a missing prefix counts as empty text.
  std::string line = prefix_ ? prefix_() : std::string();
  line += text;
  target_.write(level, line);
}

void CapturingLogSink::write(LogLevel level, std::string_view text) {
  entries_.push_back(Entry{level, std::string(text)});
}

std::vector<std::string> CapturingLogSink::texts() const {
  std::vector<std::string> result;
  result.reserve(entries_.size());
  for (const Entry& entry : entries_) result.push_back(entry.text);
  return result;
}

std::size_t CapturingLogSink::count(std::string_view text) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [&](const Entry& entry) { return entry.text == text; }));
}

void Log::write(LogLevel level, std::string_view text) { sink()->write(level, text); }

LogSink* Log::setSink(LogSink* sink) {
  // Takes the effective sink, so the first install returns the stderr sink, not null.
  LogSink* previous = Log::sink();
  installedSink = sink;
  return previous;
}

LogSink* Log::sink() { return installedSink != nullptr ? installedSink : &defaultSink(); }

StderrLogSink& Log::defaultSink() {
  static StderrLogSink sink;
  return sink;
}

}  // namespace host
