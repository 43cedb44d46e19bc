/*
 * Turns the escapes in a run of XML character data back into single bytes and copies everything
 * else through. The first escape outside the accepted set ends the work with false, leaving `out`
 * partly filled.
 */
#include "save/detail/PlainXmlReader.hpp"

namespace tlk2 {

namespace {

// The character of the escape between "&" and ";", or -1 outside the plain form.
int escapedCharacter(std::string_view escape) {
  if (escape == "amp") return '&';
  if (escape == "lt") return '<';
  if (escape == "gt") return '>';
  if (escape == "quot") return '"';
  if (escape == "apos") return '\'';
  if (!escape.starts_with('#')) return -1;
  escape.remove_prefix(1);
  const bool hex = escape.starts_with('x');
  if (hex) escape.remove_prefix(1);
  // Three digits at most keep the sum small: "#x41" gives 4 * 16 + 1 = 65, while "#0065" is
  // refused for its length alone.
  if (escape.empty() || escape.size() > 3) return -1;
  int value = 0;
  for (const char c : escape) {
    const int digit = c >= '0' && c <= '9'                 ? c - '0'
                      : hex && c >= 'a' && c <= 'f'        ? c - 'a' + 10
                      : hex && c >= 'A' && c <= 'F'        ? c - 'A' + 10
                                                           : -1;
    if (digit < 0) return -1;
    value = value * (hex ? 16 : 10) + digit;
  }
  return value >= 1 && value < 128 ? value : -1;
}

}  // namespace

bool unescapePlainXml(std::string_view run, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < run.size(); ++i) {
    if (run[i] != '&') {
      out += run[i];
      continue;
    }
    const std::size_t semicolon = run.find(';', i);
    if (semicolon == std::string_view::npos) return false;
    const int character = escapedCharacter(run.substr(i + 1, semicolon - i - 1));
    if (character < 0) return false;
    out += static_cast<char>(character);
    // Resuming behind the semicolon keeps the result from being unescaped twice: "&amp;lt;"
    // becomes "&lt;", not "<".
    i = semicolon;
  }
  return true;
}

}  // namespace tlk2
