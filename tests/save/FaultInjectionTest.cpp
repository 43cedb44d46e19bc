/*
 * Runs each writer of the save system again and again on a scene with saved files, failing a
 * different file call each time, and checks what lies on disk and what is reported. The fixture
 * first writes the starting files, then changes values so that old and new content differ.
 * Outcomes are judged against two snapshots of the target and its thumbnail, one taken before the
 * writer runs and one after an undisturbed run. Every pass has to put the old files back, since
 * the next one is compared with the same two snapshots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/core/World.hpp"
#include "host/render/Framebuffer.hpp"
#include "host/render/Screen.hpp"
#include "save/SaveError.hpp"
#include "save/SlotArchive.hpp"
#include "save/Tallykeep2.hpp"
#include "save/detail/FileText.hpp"
#include "save/detail/WorkFile.hpp"
#include "tests/save/FaultyFiles.hpp"
#include "tests/save/SceneFixture.hpp"

namespace {

using save_tests::FaultyFiles;
using save_tests::SceneTest;
using save_tests::StoreSettings;

namespace fs = std::filesystem;

// What a writer works on.
struct Scene {
  tlk2::TLK2_Manager& manager;
  host::World& world;
  std::string dataDir;
  std::string source;  // an XML file to import
};

// A writer of the save system, run on a scene with one saved slot, a
// thumbnail and a snapshot.
struct Writer {
  const char* name;
  // The operation its errors name.
  const char* operation;
  // The file it replaces, given the saves folder.
  std::string target;
  // Called many times within one test, so from the same starting files it has to produce the same
  // target content each time.
  std::function<void(const Scene&)> run;
};

// What lies on disk in the files a writer may touch (nullopt: no file).
struct Files {
  std::optional<std::string> target;
  std::optional<std::string> thumbnail;
  bool operator==(const Files&) const = default;
};

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

// Prints sizes instead of the stored bytes, so two contents of equal length look alike in a
// failure message even though the comparison told them apart.
void PrintTo(const Files& files, std::ostream* out) {
  for (const auto& content : {files.target, files.thumbnail})
    *out << (content ? std::to_string(content->size()) + " bytes" : std::string("no file")) << "; ";
}

class FaultInjectionTest : public SceneTest, public testing::WithParamInterface<Writer> {
 protected:
  // step() has to come before CompleteSave: a listener created in the current frame is not yet
  // counted, and the request for the snapshot would come out incomplete.
  FaultInjectionTest() {
    StoreSettings settings;
    settings.useThumbnails = true;
    packStore(settings);
    open("Game");
    selectSlot();
    world.service<host::Screen>().setResolution(4, 2);
    plantTree({1.f, 2.f, 3.f});
    step();
    manager->SaveGame("World");
    manager->CompleteSave("Quick");
    source = dataDir.path().string() + "/import.xml";
    tlk2::FileText::writeOwnerOnly(source,
                                   "<TLK2><CustomValuesGL/><LastMap>Imported</LastMap><maps/></TLK2>");
    // What each run changes, so that a failed run can be told from a complete one.
    manager->setIntGlobal("Wood", 12);
    manager->setInt("Stones", 3);
    // A blue frame gives the next thumbnail other pixels than the one already on disk.
    world.service<host::Framebuffer>().clear({0.f, 0.f, 1.f, 1.f});
  }

  void run() { GetParam().run(Scene{*manager, world, dataDir.path().string(), source}); }

  std::string target() const { return manager->getSavesPath() + GetParam().target; }
  std::string thumbnail() const { return manager->getSavesPath() + "Thumbnails/Slot1.sav.png"; }
  std::string cache() const { return cacheDir.path().string(); }

  static std::optional<std::string> contentOf(const std::string& file) {
    if (!fs::exists(file)) return std::nullopt;
    return tlk2::FileText::read(file);
  }

  Files files() const { return {contentOf(target()), contentOf(thumbnail())}; }

  // Puts both files back, removing one that did not exist before, then selects Slot1 again because
  // the SelectOrCreateFile writer leaves Slot2 selected. Call it with the real file operations in
  // place, or its own writes would be counted and could be the ones that fail.
  void restore(const Files& files) const {
    for (const auto& [file, content] :
         {std::pair{target(), files.target}, std::pair{thumbnail(), files.thumbnail}}) {
      if (content)
        tlk2::FileText::replaceAtomically(file, *content);
      else
        fs::remove(file);
    }
    manager->SelectOrCreateFile("Slot1");
  }

  // Work files in the cache folder and replacement files beside slots and thumbnails.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> found;
    for (const std::string& folder :
         {cache(), manager->getSavesPath(), manager->getSavesPath() + "Thumbnails"}) {
      // Iterating over a folder that does not exist would throw.
      if (!fs::exists(folder)) continue;
      for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".xml") || name.ends_with(".partial")) found.push_back(entry.path().string());
      }
    }
    return found;
  }

  bool loggedError(const std::string& piece) const {
    for (const auto& entry : log.entries())
      if (entry.level == host::LogLevel::Error && entry.text.find(piece) != std::string::npos) return true;
    return false;
  }

  std::string source;
};

// The path a recorded call acts on (the first one, for a rename).
std::string pathOf(const std::string& call) {
  // For "rename /s/a.partial /s/a" this gives "/s/a.partial". With a single path the second find
  // returns npos, and the huge length that results is cut by substr to the end of the string. A
  // path holding a space would be cut short at it.
  const std::size_t start = call.find(' ') + 1;
  return call.substr(start, call.find(' ', start) - start);
}

TEST_P(FaultInjectionTest, EveryFailingCallKeepsThePreviousFileOrIsReportedOnceTheNewOneIsInPlace) {
  const Writer& writer = GetParam();
  const Files before = files();
  run();
  const Files after = files();
  // If both contents were equal, the checks below could not tell a kept file from a replaced one.
  ASSERT_NE(before.target, after.target) << "the writer changes nothing to look at";
  restore(before);

  // Two different errors show that the reported text follows errno and is not a fixed phrase.
  for (const int error : {EIO, ENOSPC}) {
    // The loop needs no count of the calls a writer makes. If it makes nine, passes 1 to 9 fail
    // one call each, and pass 10 fails none and ends the loop.
    for (int at = 1;; ++at) {
      FaultyFiles faulty;
      faulty.failAt = at;
      faulty.error = error;
      messages.clear();
      log.clear();
      std::optional<tlk2::SaveFileError> reported;
      {
        // The inner scope confines the failing operations to the run, so that the checks and
        // restore() below work on the real files.
        const tlk2::FileOperations::Replacement replaced(faulty);
        try {
          run();
        } catch (const tlk2::SaveFileError& failure) {
          reported = failure;
        }
      }
      // The chosen number lies past the writer's last call, so this pass was an ordinary complete
      // save. Its files are put back too, ready for the next error.
      if (faulty.failed.empty()) {
        EXPECT_FALSE(reported) << reported->what();
        restore(before);
        break;
      }
      SCOPED_TRACE("call " + std::to_string(at) + ", " + faulty.failed + ", fails with " +
                   std::strerror(error));
      const std::string failedPath = pathOf(faulty.failed);
      const bool ofThumbnail = failedPath.find("/Thumbnails") != std::string::npos;
      // Calls on a folder come after the rename, when the new file already stands under its final
      // name. This is why a failure there is expected to leave new content, and a failure of an
      // earlier call the old.
      const bool folderFlush = fs::is_directory(failedPath);
      const bool workFileRemoval = faulty.failed.starts_with("unlink " + cache());

      if (!reported && ofThumbnail) {
        // The slot is in place before its thumbnail: a thumbnail that fails is logged, the save stands.
        EXPECT_EQ(files().target, after.target);
        EXPECT_EQ(files().thumbnail, folderFlush ? after.thumbnail : before.thumbnail);
        EXPECT_TRUE(loggedError(thumbnail()));
      } else if (!reported) {
        // A failure the writer may go past (closing what it only read, say): the save is complete.
        EXPECT_EQ(files(), after) << "success reported for a save that did not complete";
        if (workFileRemoval) {
          // The plain text left behind is reported, and swept by the next start.
          EXPECT_TRUE(loggedError(failedPath));
          // Without this sweep the work file left by the failed unlink would trip the leftovers
          // check below.
          tlk2::WorkFile::removeStale(cache());
        }
      } else {
        EXPECT_FALSE(workFileRemoval) << "a failed removal of the work file fails a complete save";
        EXPECT_FALSE(ofThumbnail) << "a failed thumbnail fails a saved slot";
        EXPECT_EQ(reported->operation(), writer.operation);
        // Only a failure on the import's source file is reported under that file's name. One on a
        // work file or a replacement file still names the slot being written.
        EXPECT_EQ(reported->file(), failedPath == source ? source : target());
        EXPECT_NE(std::string(reported->what()).find(std::strerror(error)), std::string::npos)
            << reported->what();
        // The thumbnail is written after the slot, so an error reported once the slot is in place
        // leaves the old picture.
        const Files expected = folderFlush ? Files{after.target, before.thumbnail} : before;
        EXPECT_EQ(files(), expected);
        if (folderFlush) {
          EXPECT_NE(std::string(reported->what()).find(failedPath), std::string::npos);
        }
        for (const char* finished : {"OnSavingFinished", "OnSaved"})
          EXPECT_EQ(std::count(messages.begin(), messages.end(), std::string("Game:") + finished), 0)
              << finished;
      }
      EXPECT_TRUE(leftovers().empty()) << testing::PrintToString(leftovers());
      restore(before);
    }
  }
}

TEST_P(FaultInjectionTest, ShortWritesStillWriteTheWholeFile) {
  const Files before = files();
  run();
  const Files after = files();
  restore(before);
  FaultyFiles faulty;
  // At seven bytes a call, a text of 20 bytes takes three writes (7, 7 and 6), so a writer that
  // ignored the returned count would lose the rest.
  faulty.shortWrites = 7;
  {
    const tlk2::FileOperations::Replacement replaced(faulty);
    run();
  }
  EXPECT_EQ(files().target, after.target);
  EXPECT_TRUE(leftovers().empty()) << testing::PrintToString(leftovers());
}

const Writer kWriters[] = {
    {"SelectOrCreateFile", "SelectOrCreateFile", "Slot2.sav",
     [](const Scene& scene) { scene.manager.SelectOrCreateFile("Slot2"); }},
    {"SaveGlobal", "SaveGlobal", "Slot1.sav", [](const Scene& scene) { scene.manager.SaveGlobal(); }},
    {"SaveGame", "SaveGame", "Slot1.sav", [](const Scene& scene) { scene.manager.SaveGame("World"); }},
    {"SaveAsMap", "SaveAsMap", "Slot1.sav", [](const Scene& scene) { scene.manager.SaveAsMap("Cave"); }},
    {"CompleteSave", "saveRegisteredDatas", "Quick.sav",
     [](const Scene& scene) {
       // Moves the tree away from where the fixture's snapshot recorded it, so that the new
       // Quick.sav differs from the old one.
       scene.world.find("Tree")->transform().setPosition({4.f, 5.f, 6.f});
       scene.manager.CompleteSave("Quick");
     }},
    {"Import", "import", "Slot1.sav",
     [](const Scene& scene) {
       tlk2::SlotArchive(scene.dataDir, tlk2::Tallykeep2::Storage()).importSlot(scene.source, "Slot1");
     }},
};

INSTANTIATE_TEST_SUITE_P(Writers, FaultInjectionTest, testing::ValuesIn(kWriters),
                         [](const testing::TestParamInfo<Writer>& writer) {
                           // GoogleTest builds the test's name from this, so each writer's name
                           // must be unique and hold only letters, digits and underscores.
                           return std::string(writer.param.name);
                         });

}  // namespace
