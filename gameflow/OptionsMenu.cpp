/*
 * Passes the menu's values straight to the mixer and the quality service and keeps no copy of
 * them. Without a mixer a volume change is logged and dropped.
 */
#include "gameflow/OptionsMenu.hpp"

#include "host/core/GameObject.hpp"
#include "host/platform/Application.hpp"
#include "host/platform/Log.hpp"
#include "host/render/Quality.hpp"
#include "host/core/World.hpp"

namespace gameflow {

void OptionsMenu::SetVolume(float volume) {
  if (!audioMixer) {
    host::Log::error("OptionsMenu on " + gameObject().name() + " has no audio mixer to set the volume on");
    return;
  }
  audioMixer->setFloat("volume", volume);
}

void OptionsMenu::SetQuality(int qualityIndex) {
  world().service<host::Quality>().setLevel(qualityIndex, true);
}

void OptionsMenu::quit() { world().application().quit(); }

}  // namespace gameflow
