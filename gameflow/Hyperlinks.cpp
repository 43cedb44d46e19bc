/*
 * Gives each link button its own method, which passes a field name to open; open loads the links
 * asset, looks the address up and has the application open it. The asset is asked for on each call
 * and nothing is kept in the component.
 */
#include "gameflow/Hyperlinks.hpp"

#include "host/platform/Application.hpp"
#include "host/platform/Log.hpp"
#include "host/platform/SettingsAsset.hpp"
#include "host/core/World.hpp"

namespace gameflow {

void Hyperlinks::open(std::string_view link) {
  const std::optional<host::SettingsAsset> links = host::SettingsAsset::load(world().paths(), linksAsset);
  if (!links) return;
  try {
    world().application().openUrl(links->string(link));
  } catch (const host::SettingsAssetError& error) {
    // The lookup throws for a field it cannot give; catching it here keeps a bad entry from
    // escaping into the caller of the button method.
    host::Log::error(error.what());
  }
}

void Hyperlinks::playstore() { open("playstore"); }
void Hyperlinks::instagram() { open("instagram"); }
void Hyperlinks::twitter() { open("twitter"); }
void Hyperlinks::youtube() { open("youtube"); }
void Hyperlinks::discord() { open("discord"); }

const host::Operations& Hyperlinks::operations() const {
  static const host::OperationTable<Hyperlinks> table{{
      {"playstore", &Hyperlinks::playstore},
      {"instagram", &Hyperlinks::instagram},
      {"twitter", &Hyperlinks::twitter},
      {"youtube", &Hyperlinks::youtube},
      {"discord", &Hyperlinks::discord},
  }};
  return table;
}

}  // namespace gameflow
