// Save and load of scenes with many listened objects, against the floor of
// the same document: serialised, encrypted and written once, as safely as a
// slot file is (replaced atomically).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <filesystem>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "bench/support/RatioTable.hpp"
#include "core/Euler.hpp"
#include "core/RgbaF.hpp"
#include "core/InvariantText.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/Templates.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/platform/Paths.hpp"
#include "host/render/Material.hpp"
#include "host/render/Renderer.hpp"
#include "save/SaveTemplates.hpp"
#include "save/TLK2_GameObjectListener.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/Tallykeep2.hpp"
#include "save/detail/FileText.hpp"
#include "save/detail/SlotCipher.hpp"
#include "save/detail/SlotDocument.hpp"
#include "save/detail/TextBuffer.hpp"
#include "save/detail/WorkFile.hpp"
#include "save/detail/XmlEvents.hpp"

namespace {

namespace fs = std::filesystem;

class SilentSink : public host::LogSink {
 public:
  void write(host::LogLevel, std::string_view) override {}
};

// A world with private folders and quiet save settings, two scenes that hold
// only a save manager ("Blank" and "Forest"), and `objects` listened trees
// spawned at run time in "Forest", as a game spawns what it saves.
class BenchWorld {
 public:
  explicit BenchWorld(int objects) {
    // In the system's temporary folder (TMPDIR), so a run can keep its
    // writes off a shared disk.
    std::string pattern = (fs::temp_directory_path() / "save-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("save_bench: cannot make " + pattern);
    root_ = pattern;
    fs::create_directories(root_ / "content" / "assets");
    std::ofstream(root_ / "content" / "assets" / "store.xml")
        << "<asset><field name=\"path\">/Saves/QuickSave.sav</field><field "
           "name=\"DirectoryName\">Saves</field>"
           "<field name=\"EncryptionKey\">0123456789abcdef0123456789abcdef</field><field "
           "name=\"Extension\">sav"
           "</field><field name=\"showDebug\">false</field><field name=\"showMessage\">false</field>"
           "<field name=\"showErrors\">false</field><field name=\"useThumbnails\">false</field></asset>";
    world_ = std::make_unique<host::World>();
    world_->paths().content = root_ / "content";
    world_->paths().persistentData = root_ / "data";
    world_->paths().temporaryCache = root_ / "cache";
    tlk2::registerTemplates(world_->templates());
    world_->templates().add("Tree", [](host::World& w) -> host::GameObject& {
      host::GameObject& tree = w.createObject("Tree");
      tree.addComponent<tlk2::TLK2_GameObjectListener>().ResourceName = "Tree";
      tree.addComponent<host::Renderer>().sharedMaterials.push_back(std::make_shared<host::Material>());
      return tree;
    });
    const auto managerOnly = [](host::World& w) {
      w.createObject("SaveManager").addComponent<tlk2::TLK2_Manager>();
    };
    world_->scenes().add("Blank", managerOnly);
    world_->scenes().add("Forest", managerOnly);
    open("Forest");
    for (int i = 0; i < objects; ++i) {
      host::GameObject& tree = *world_->instantiate("Tree");
      const float f = static_cast<float>(i);
      tree.transform().setPosition({f * 0.37f, f * 0.01f, -f * 0.5f});
      tree.setName("Tree " + std::to_string(i));
    }
    world_->step(0.02f);
    manager().SelectOrCreateFile("Slot1");
  }
  ~BenchWorld() {
    world_.reset();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  void open(const char* scene) {
    world_->loadScene(scene);
    world_->step(0.02f);
  }
  tlk2::TLK2_Manager& manager() const { return *tlk2::Tallykeep2::Manager(); }
  host::World& world() const { return *world_; }
  fs::path scratch() const { return root_ / "floor.sav"; }

 private:
  SilentSink sink_;
  host::ScopedLogSink scope_{sink_};
  fs::path root_;
  std::unique_ptr<host::World> world_;
};

// Every timed save starts from the same slot (one earlier save of the map), so
// the slot does not grow with the number of iterations.
void SaveGame(benchmark::State& state) {
  BenchWorld bench(static_cast<int>(state.range(0)));
  bench.manager().SaveGame("World");
  const std::string slot = bench.manager().SelectedFilePath;
  const std::string before = tlk2::FileText::read(slot);
  for (auto _ : state) {
    state.PauseTiming();
    tlk2::FileText::replaceAtomically(slot, before);
    state.ResumeTiming();
    bench.manager().SaveGame("World");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Appends `<name>value</name>` on a line of its own, `depth` tabs in.
void appendField(std::string& text, int depth, std::string_view name, std::string_view value) {
  text.append(static_cast<std::size_t>(depth), '\t');
  text.append("<").append(name).append(">").append(value).append("</").append(name).append(">\n");
}

void appendNumber(std::string& text, int depth, std::string_view name, float value) {
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  appendField(text, depth, name, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// One "GO" record per listened object, formatted straight into `text`: what
// a save gathers from each object (resource, name, placement, colour).
void appendRecords(std::string& text, const std::vector<tlk2::TLK2_GameObjectListener*>& listeners) {
  int id = 0;
  for (const tlk2::TLK2_GameObjectListener* listener : listeners) {
    host::GameObject& object = listener->gameObject();
    const host::Transform& placement = object.transform();
    const core::Vec3 position = placement.position();
    const core::Vec3 rotation = placement.eulerAngles();
    const core::Vec3 scale = placement.localScale();
    host::Renderer* renderer = object.getComponent<host::Renderer>();
    const core::RgbaF colour = renderer->material()->color();
    text.append("\t\t\t\t<GO>\n");
    appendField(text, 5, "ID", std::to_string(id++));
    appendField(text, 5, "RscName", listener->ResourceName);
    const float numbers[] = {position.x, position.y, position.z, rotation.x, rotation.y,
                             rotation.z, scale.x,    scale.y,    scale.z};
    const char* names[] = {"PosX", "PosY", "PosZ", "RotX", "RotY", "RotZ", "ScaleX", "ScaleY", "ScaleZ"};
    for (std::size_t i = 0; i < std::size(numbers); ++i) appendNumber(text, 5, names[i], numbers[i]);
    appendField(text, 5, "ObjName", object.name());
    appendField(text, 5, "MaterialColor", core::formatColorHex(colour));
    text.append("\t\t\t\t</GO>\n");
  }
}

// The least work that save does, done plainly: the old slot read, deciphered
// into the work file; the text kept but for the map's old entry (found by its
// tags: the bench slot holds that one entry), with a record formatted for
// each listened object in its place; the new plain text into the work file;
// then enciphered in place and written as Base64 in pieces the way every slot
// file is (beside the target, flushed, renamed over it).
void SaveGame_Floor(benchmark::State& state) {
  BenchWorld bench(static_cast<int>(state.range(0)));
  bench.manager().SaveGame("World");
  const std::string slot = bench.manager().SelectedFilePath;
  const std::vector<tlk2::TLK2_GameObjectListener*> listeners =
      bench.world().findObjectsOfType<tlk2::TLK2_GameObjectListener>();
  const tlk2::SlotCipher cipher(tlk2::Tallykeep2::EncryptionKey());
  const std::string cache = bench.world().paths().temporaryCache.string();
  const std::string_view entryStart = "\t\t<Map>\n";
  const std::string_view entryEnd = "\t\t</Map>\n";
  for (auto _ : state) {
    tlk2::WorkFile work(cache, tlk2::WorkFile::kLowestNumber);
    tlk2::TextBuffer oldText;
    cipher.decryptFile(slot, oldText);
    const std::string_view old = oldText.view();
    work.write(old);
    const std::size_t entry = old.find(entryStart);
    const std::size_t afterEntry = old.find(entryEnd, entry) + entryEnd.size();
    std::string text;
    text.reserve(2 * old.size());  // room for records longer than the old ones
    text.append(old.substr(0, entry));
    appendRecords(text, listeners);
    text.append(old.substr(afterEntry));
    oldText.release();
    work.write(text);
    const tlk2::SlotCipher::Enciphered enciphered = cipher.encryptedInPlace(std::move(text));
    tlk2::FileText::replaceAtomically(bench.scratch(), enciphered.base64Size(), [&](const auto& out) {
      enciphered.writeBase64([&out](std::string_view piece) { out.writeAll(piece); });
    });
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LoaderRestore(benchmark::State& state) {
  BenchWorld bench(static_cast<int>(state.range(0)));
  bench.manager().SaveGame("World");
  for (auto _ : state) {
    state.PauseTiming();
    bench.open("Blank");
    bench.manager().SelectOrCreateFile("Slot1");
    state.ResumeTiming();
    bench.manager().LoadGame();
    bench.world().step(0.02f);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A record's fields in the order the save writes them, each read once.
struct ObjectRecord {
  std::string_view resource, name, colour;
  core::Vec3 position, rotation, scale;
};

float parsedFloat(std::string_view text) {
  float value = 0.f;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The "GO" records of a plain slot text, found by their tags and read field
// by field in the order they are written, trusting the text to be what the
// save wrote (no escapes, no other markup): the least reading a restore needs.
class ObjectRecords {
 public:
  explicit ObjectRecords(std::string_view text) : text_(text), at_(text.find("<GO>")) {}

  bool next(ObjectRecord& record) {
    if (at_ == std::string_view::npos) return false;
    at_ += 4;
    field();  // "ID"
    record.resource = field();
    for (core::Vec3* vector : {&record.position, &record.rotation, &record.scale}) {
      vector->x = parsedFloat(field());
      vector->y = parsedFloat(field());
      vector->z = parsedFloat(field());
    }
    record.name = field();
    record.colour = field();
    at_ = text_.find("<GO>", at_);
    return true;
  }

 private:
  // The text of the next field: from past its start tag to its end tag.
  std::string_view field() {
    const std::size_t begin = text_.find('>', at_) + 1;
    const std::size_t end = text_.find('<', begin);
    at_ = text_.find('>', end) + 1;
    return text_.substr(begin, end - begin);
  }

  std::string_view text_;
  std::size_t at_;
};

// Creates the object a record describes under `container`, with what the
// restore gives each: name, placement and colour.
void createObject(host::World& world, host::GameObject& container, const ObjectRecord& record) {
  host::GameObject& tree = *world.instantiate(std::string(record.resource));
  tree.setParent(&container, true);
  tree.setName(std::string(record.name));
  host::Transform& placement = tree.transform();
  placement.setPosition(record.position);
  placement.setRotation(core::eulerToQuat(record.rotation));
  placement.setLocalScale(record.scale);
  const auto colour = core::parseHtmlColor("#" + std::string(record.colour));
  host::Renderer* renderer = tree.getComponent<host::Renderer>();
  if (colour && renderer != nullptr) renderer->materials().front()->setColor(*colour);
}

// Takes the "GO" records' fields by their place, in the order the save
// writes them, as the validating plain reader hands them over, and creates
// each record's object when its element ends: the least a restore does that
// must reject a text that is not well formed.
class CheckedObjectRecords {
 public:
  CheckedObjectRecords(host::World& world, host::GameObject& container) : world_(world), container_(container) {}

  void start(std::string_view name) {
    ++depth_;
    if (recordDepth_ == 0 && name == "GO") {
      recordDepth_ = depth_;
      field_ = -1;
    } else if (depth_ == recordDepth_ + 1) {
      ++field_;
    }
  }

  void text(std::string_view text) {
    if (recordDepth_ == 0 || depth_ != recordDepth_ + 1) return;
    if (field_ == 1) record_.resource = text;
    if (field_ >= 2 && field_ <= 10) {
      core::Vec3& vector = field_ <= 4 ? record_.position : field_ <= 7 ? record_.rotation : record_.scale;
      const int axis = (field_ - 2) % 3;
      (axis == 0 ? vector.x : axis == 1 ? vector.y : vector.z) = parsedFloat(text);
    }
    if (field_ == 11) record_.name = text;
    if (field_ == 12) record_.colour = text;
  }

  void end() {
    if (depth_ == recordDepth_) {
      createObject(world_, container_, record_);
      recordDepth_ = 0;
    }
    --depth_;
  }

 private:
  host::World& world_;
  host::GameObject& container_;
  ObjectRecord record_;
  int depth_ = 0;
  int recordDepth_ = 0;  // the depth of the "GO" being read, 0 outside one
  int field_ = -1;       // the place of the field being read in it
};

// What every restore does, done plainly: the slot read and deciphered into a
// kept buffer and written to the work file, its object records read in one
// pass over the text that checks it is well formed, their objects created
// under one container, and the scene told that the load has finished.
void LoaderRestore_Floor(benchmark::State& state) {
  BenchWorld bench(static_cast<int>(state.range(0)));
  bench.manager().SaveGame("World");
  const std::string slot = bench.manager().SelectedFilePath;
  const tlk2::SlotCipher cipher(tlk2::Tallykeep2::EncryptionKey());
  const std::string cache = bench.world().paths().temporaryCache.string();
  tlk2::TextBuffer plain;
  for (auto _ : state) {
    state.PauseTiming();
    bench.open("Blank");
    state.ResumeTiming();
    tlk2::WorkFile work(cache, tlk2::WorkFile::kLowestNumber);
    cipher.decryptFile(slot, plain);
    work.write(plain.view());
    host::GameObject& container = bench.world().createObject("LoadedObjects");
    CheckedObjectRecords records(bench.world(), container);
    if (!tlk2::XmlEvents::readPlain(plain.view(), records)) throw std::runtime_error("the slot is not plain XML");
    tlk2::Tallykeep2::BroadcastAll("OnLoadingFinished");
    bench.world().step(0.02f);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A slot file read, deciphered and parsed in place, as the save system reads
// one, into a buffer kept across reads.
void SlotRead(benchmark::State& state) {
  BenchWorld bench(static_cast<int>(state.range(0)));
  bench.manager().SaveGame("World");
  const std::string slot = bench.manager().SelectedFilePath;
  const tlk2::SlotCipher cipher(tlk2::Tallykeep2::EncryptionKey());
  tlk2::TextBuffer plain;
  for (auto _ : state) {
    pugi::xml_document document;
    cipher.decryptFile(slot, plain);
    tlk2::SlotDocument::parseInPlace(document, plain.data(), plain.size());
    benchmark::DoNotOptimize(document.first_child());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Reads all of `file` into `buffer`, whose storage is kept from one read to
// the next.
void readInto(std::string& buffer, const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot open " + file.string());
  struct stat info {};
  ::fstat(fd, &info);
  buffer.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t got = ::read(fd, buffer.data() + done, buffer.size() - done);
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  buffer.resize(done);
}

// The same document kept as plain XML: read into one buffer kept across reads
// and parsed in place.
void SlotRead_PlainParse(benchmark::State& state) {
  BenchWorld bench(static_cast<int>(state.range(0)));
  bench.manager().SaveGame("World");
  const std::string plain = tlk2::Tallykeep2::Decrypt(tlk2::FileText::read(bench.manager().SelectedFilePath));
  tlk2::FileText::replaceAtomically(bench.scratch(), plain);
  std::string text;
  for (auto _ : state) {
    pugi::xml_document document;
    readInto(text, bench.scratch());
    tlk2::SlotDocument::parseInPlace(document, text);
    benchmark::DoNotOptimize(document.first_child());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Kibibytes of a /proc/self/status field ("VmRSS", "VmHWM").
long statusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

// The peak of resident memory that `operation` adds, in bytes, measured in a
// child process so earlier runs do not count; -1 when it cannot be measured.
template <class Setup, class Operation>
double peakGrowth(const Setup& setup, const Operation& operation) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    auto prepared = setup();
    // Memory the setup freed goes back to the system, so that the operation's
    // own needs show instead of being served from what the setup left.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";  // restarts the peak at the present size
    const long before = statusKiB("VmRSS");
    operation(*prepared);
    const double growth = static_cast<double>(statusKiB("VmHWM") - before) * 1024.0;
    const ssize_t written = write(pipeEnds[1], &growth, sizeof growth);
    prepared.reset();  // its folders go with it; _exit would leave them behind
    _exit(written == sizeof growth ? 0 : 1);
  }
  close(pipeEnds[1]);
  double growth = -1;
  if (read(pipeEnds[0], &growth, sizeof growth) != sizeof growth) growth = -1;
  close(pipeEnds[0]);
  waitpid(child, nullptr, 0);
  return growth;
}

// A world left for "Blank" with its slot's object records at hand.
struct ObjectsToCreate {
  std::unique_ptr<BenchWorld> bench;
  std::string text;
  std::vector<ObjectRecord> objects;
};

// The objects a restore creates, made from records at hand: the memory the
// restored objects themselves take.
void createObjects(ObjectsToCreate& prepared) {
  host::World& world = prepared.bench->world();
  host::GameObject& container = world.createObject("LoadedObjects");
  for (const ObjectRecord& record : prepared.objects) createObject(world, container, record);
  world.step(0.02f);
}

void reportMemory(int objects) {
  const auto saved = [objects] {
    auto bench = std::make_unique<BenchWorld>(objects);
    bench->manager().SaveGame("World");
    return bench;
  };
  double plainBytes = 0;
  {
    auto bench = saved();
    plainBytes = static_cast<double>(
        tlk2::Tallykeep2::Decrypt(tlk2::FileText::read(bench->manager().SelectedFilePath)).size());
  }
  const double save = peakGrowth(saved, [](BenchWorld& bench) { bench.manager().SaveGame("World"); });
  const auto savedAndLeft = [&saved] {
    auto bench = saved();
    bench->open("Blank");
    bench->manager().SelectOrCreateFile("Slot1");
    return bench;
  };
  const double restore = peakGrowth(savedAndLeft, [](BenchWorld& bench) {
    bench.manager().LoadGame();
    bench.world().step(0.02f);
  });
  const auto objectsAtHand = [&savedAndLeft] {
    auto prepared = std::make_unique<ObjectsToCreate>();
    prepared->bench = savedAndLeft();
    prepared->text = tlk2::Tallykeep2::Decrypt(tlk2::FileText::read(prepared->bench->manager().SelectedFilePath));
    ObjectRecords records(prepared->text);
    for (ObjectRecord record; records.next(record);) prepared->objects.push_back(record);
    return prepared;
  };
  const double restoredObjects = peakGrowth(objectsAtHand, createObjects);
  const std::string size = std::to_string(objects);
  bench::reportMeasured("SaveGame peak memory / plain document", size, save / plainBytes, 4.0);
  bench::reportMeasured("LoaderRestore peak memory less its objects / plain document", size,
                        (restore - restoredObjects) / plainBytes, 2.0);
}

}  // namespace

BENCHMARK(SaveGame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveGame_Floor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoaderRestore)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoaderRestore_Floor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SlotRead)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SlotRead_PlainParse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  bench::reportRatio("SaveGame", "SaveGame_Floor", 1.3);
  bench::reportRatio("LoaderRestore", "LoaderRestore_Floor", 1.5);
  bench::reportGrowth("SaveGame", "SaveGame_Floor", 10000, 100000, 1.1);
  bench::reportGrowth("LoaderRestore", "LoaderRestore_Floor", 10000, 100000, 1.1);
  bench::reportRatio("SlotRead", "SlotRead_PlainParse", 1.15);
  reportMemory(100000);
  return bench::runWithRatioTable(argc, argv);
}
