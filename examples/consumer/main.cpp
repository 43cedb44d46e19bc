// Saves a value into a save slot in one world and reads it back in another,
// through the save system's facade: save_a_value DATA_FOLDER [VALUE]
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include "host/core/Scenes.hpp"
#include "host/core/Templates.hpp"
#include "host/core/World.hpp"
#include "host/platform/Paths.hpp"
#include "save/SaveTemplates.hpp"
#include "save/TLK2.hpp"
#include "save/TLK2_Manager.hpp"

namespace {

constexpr const char* kSlot = "Example";
constexpr const char* kValueName = "Coins";

// A world whose folders are the given data folder and the installed content,
// with the save system's templates and one scene holding the save manager,
// opened, and the example's slot selected.
void openSaveScene(host::World& world, const std::filesystem::path& dataFolder) {
  world.paths().persistentData = dataFolder;
  world.paths().temporaryCache = dataFolder / "cache";
  world.paths().content = GAME_CONTENT_FOLDER;
  tlk2::registerTemplates(world.templates());
  world.scenes().add("Game", [](host::World& w) {
    w.createObject("SaveManager").addComponent<tlk2::TLK2_Manager>();
  });
  world.loadScene("Game");
  world.step(1.f / 60.f);
  tlk2::TLK2::SelectOrCreateFile(kSlot);
}

void save(const std::filesystem::path& dataFolder, std::int32_t value) {
  host::World world;
  openSaveScene(world, dataFolder);
  tlk2::TLK2::setIntGlobal(kValueName, value);
  tlk2::TLK2::SaveGlobal();
}

std::int32_t readBack(const std::filesystem::path& dataFolder) {
  host::World world;
  openSaveScene(world, dataFolder);
  tlk2::TLK2::LoadGlobal();
  return tlk2::TLK2::getIntGlobal(kValueName);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: save_a_value DATA_FOLDER [VALUE]\n";
    return 2;
  }
  const std::filesystem::path dataFolder = argv[1];
  const std::int32_t value = argc == 3 ? std::stoi(argv[2]) : 42;
  try {
    save(dataFolder, value);
    const std::int32_t read = readBack(dataFolder);
    std::cout << kValueName << " saved into slot \"" << kSlot << "\": " << value << ", read back: " << read << '\n';
    return read == value ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "save_a_value: " << error.what() << '\n';
    return 1;
  }
}
