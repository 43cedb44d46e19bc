// Fuzzes the reader of settings assets (the packed save settings among them):
// any text is an asset or a SettingsAssetError, and an asset is save settings
// or a SetupError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/platform/SettingsAsset.hpp"
#include "save/SaveError.hpp"
#include "save/TLK2_store.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const host::SettingsAsset asset = host::SettingsAsset::parse(text, "store", "fuzz input");
    (void)tlk2::TLK2_store::fromAsset(asset);
  } catch (const host::SettingsAssetError&) {
  } catch (const tlk2::SetupError&) {
  }
  return 0;
}
