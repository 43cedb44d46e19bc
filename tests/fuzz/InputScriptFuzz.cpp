// Fuzzes the input-script parser: any text is a script or an InputScriptError,
// and a parsed script's events are in time order with their line numbers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/input/InputScript.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const host::InputScript script = host::InputScript::parse(text);
    double last = 0.0;
    for (const host::InputScript::Event& event : script.events()) {
      if (event.line < 1 || !(event.time >= last)) std::abort();
      last = event.time;
    }
  } catch (const host::InputScriptError&) {
  }
  return 0;
}
