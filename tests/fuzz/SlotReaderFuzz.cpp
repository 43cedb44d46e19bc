// Fuzzes everything that reads a slot file: Base64, the cipher, the XML parser
// and each reader's walk over the document (the global load, the map check,
// the snapshot loads, and the loader's restore into a freshly loaded scene). The first byte picks
// the input's form: even, the stored text as it is; odd, plain XML that is
// enciphered before it is stored (so the readers see documents, not only
// cipher failures).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "host/core/GameObject.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/Templates.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/platform/Paths.hpp"
#include "host/render/Renderer.hpp"
#include "save/SaveError.hpp"
#include "save/SaveTemplates.hpp"
#include "save/TLK2_GameObjectListener.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/TLK2_TransformListener.hpp"
#include "save/Tallykeep2.hpp"
#include "save/detail/FileText.hpp"

namespace {

class SilentLog : public host::LogSink {
 public:
  void write(host::LogLevel, std::string_view) override {}
};

// A private folder under /tmp, removed when the run ends.
class TempFolder {
 public:
  TempFolder() {
    char name[] = "/tmp/fuzz-slot-reader-XXXXXX";
    if (::mkdtemp(name) == nullptr) std::abort();
    path_ = name;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One world for the whole run: scenes with a save manager and a listened
// placement, the template "Tree" of a listened object, private folders.
class Harness {
 public:
  explicit Harness(const std::filesystem::path& folder) {
    world_.paths().persistentData = folder / "data";
    world_.paths().temporaryCache = folder / "cache";
    tlk2::registerTemplates(world_.templates());
    world_.templates().add("Tree", [](host::World& world) -> host::GameObject& {
      host::GameObject& tree = world.createObject("Tree");
      tree.addComponent<tlk2::TLK2_GameObjectListener>().ResourceName = "Tree";
      tree.addComponent<host::Renderer>().sharedMaterials.push_back(std::make_shared<host::Material>("Bark"));
      return tree;
    });
    for (const char* scene : {"Game", "Other"}) {
      world_.scenes().add(scene, [](host::World& world) {
        world.createObject("SaveManager").addComponent<tlk2::TLK2_Manager>();
        host::GameObject& parent = world.createObject("Parent");
        parent.transform().setLocalScale({2.f, 0.f, 1.f});
        world.createObject("Door", &parent).addComponent<tlk2::TLK2_TransformListener>().id = "door1";
      });
    }
    openGame();
  }

  void read(std::string_view stored) {
    tlk2::TLK2_Manager& manager = *tlk2::Tallykeep2::Manager();
    tlk2::FileText::writeOwnerOnly(manager.SelectedFilePath, stored);
    tlk2::FileText::writeOwnerOnly(manager.SaveFilePath, stored);
    attempt([&] { manager.LoadGlobal(); });
    attempt([&] { manager.checkIfMapExists("World"); });
    attempt([&] { manager.OverrideLoad(); });
    attempt([&] { manager.LoadGame(); });
    const std::string slot = manager.SelectedFilePath;
    world_.run(2, 0.02f);
    openGame();  // a new manager
    attempt([&] { tlk2::Tallykeep2::Manager()->CompleteLoad(slot); });
    world_.run(2, 0.02f);  // the loader restores on the level-loaded report
    openGame();            // and a loader that found no scene does its work now
  }

 private:
  template <class Work>
  static void attempt(Work&& work) {
    try {
      work();
    } catch (const tlk2::SaveError&) {
      // Refusing a damaged slot with a save error is the expected outcome.
    }
  }

  void openGame() {
    world_.loadScene("Game");
    world_.run(1, 0.02f);
    tlk2::Tallykeep2::Manager()->SelectOrCreateFile("Slot1");
  }

  SilentLog log_;
  host::ScopedLogSink logScope_{log_};
  host::World world_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TempFolder folder;
  static Harness harness(folder.path());
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  harness.read((data[0] & 1) != 0 ? tlk2::Tallykeep2::Encrypt(text) : std::string(text));
  return 0;
}
