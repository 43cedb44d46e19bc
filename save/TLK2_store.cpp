/*
 * Builds the save settings from a packed asset, with load finding the file, loadFile reading it
 * and fromAsset copying the fields. Asset errors leave as SetupError, so callers handle one type.
 */
#include "save/TLK2_store.hpp"

#include "host/platform/Paths.hpp"
#include "host/platform/SettingsAsset.hpp"
#include "save/SaveError.hpp"

namespace tlk2 {

TLK2_store TLK2_store::load(const host::Paths& paths) {
  return loadFile(paths.settingsAssetFile(kAssetName));
}

TLK2_store TLK2_store::loadFile(const std::filesystem::path& file) {
  try {
    // fromAsset turns its own field errors into SetupError, so the handler below serves only the
    // file read.
    return fromAsset(host::SettingsAsset::readFile(file, kAssetName));
  } catch (const host::SettingsAssetError& error) {
    throw SetupError(error.what());
  }
}

TLK2_store TLK2_store::fromAsset(const host::SettingsAsset& asset) {
  try {
    TLK2_store store;
    store.path = asset.string("path");
    store.DirectoryName = asset.string("DirectoryName");
    store.EncryptionKey = asset.string("EncryptionKey");
    store.Extension = asset.string("Extension");
    // The identifiers may be absent, which leaves the list empty; the other fields are read
    // without such a test.
    if (asset.has("identifiers")) {
      for (const host::SettingsAsset& item : asset.list("identifiers"))
        store.identifiers.push_back({item.string("value"), item.string("owner")});
    }
    store.showDebug = asset.boolean("showDebug");
    store.showMessage = asset.boolean("showMessage");
    store.showErrors = asset.boolean("showErrors");
    store.useThumbnails = asset.boolean("useThumbnails");
    return store;
  } catch (const host::SettingsAssetError& error) {
    throw SetupError(error.what());
  }
}

}  // namespace tlk2
