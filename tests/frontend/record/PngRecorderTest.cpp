/*
 * Checks PNG recording by decoding the files left on disk and comparing their pixels, names and
 * error messages with what was handed in. The shared frame helper puts a fixed colour on the left
 * half and the frame number in the right half's red, so a file holding another frame's picture is
 * noticed. The tests go from the encoder alone, through whole recordings with several worker
 * counts, to a write that fails partway and calls that are refused. Recorded files are looked at
 * after finish(), because workers may be writing until then.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontend/record/PngEncoding.hpp"
#include "frontend/record/PngRecorder.hpp"
#include "frontend/record/Recorder.hpp"
#include "host/render/ImageCodec.hpp"
#include "host/render/Texture.hpp"
#include "tests/frontend/record/Frames.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

namespace fs = std::filesystem;
using frontend::record::PngRecorder;
using frontend::record::RecordError;
using record_frames::Colour;

constexpr Colour kTeal{20, 160, 150, 255};

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

host::Texture decoded(const fs::path& file) {
  host::Texture picture(1, 1);
  EXPECT_TRUE(host::ImageCodec::loadImage(picture, readFile(file))) << file;
  return picture;
}

std::set<std::string> filesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

void expectFrame(const fs::path& file, long number, int width, int height) {
  const host::Texture picture = decoded(file);
  // Stops here on a wrong size, since the positions below are worked out from the expected one.
  ASSERT_EQ(picture.width(), width);
  ASSERT_EQ(picture.height(), height);
  EXPECT_EQ(picture.getPixel(0, 0), (core::Rgba32{20, 160, 150, 255}));
  // The left half's last column, in the bottom row: column 19 for a width of 40.
  EXPECT_EQ(picture.getPixel(width / 2 - 1, height - 1), (core::Rgba32{20, 160, 150, 255}));
  EXPECT_EQ(picture.getPixel(width - 1, height / 2),
            (core::Rgba32{static_cast<std::uint8_t>(number), 0, 0, 255}));
}

TEST(PngEncodingTest, EncodesEveryPixelTopRowFirstOpaqueAndRefusesPixelsOfAnotherSize) {
  auto frame = record_frames::frame(7, 33, 17, kTeal);
  frame.rgba[4 * 33 * 16] = 99;  // the bottom row's first pixel
  // Pixel (20, 5) lies in the right half, which starts at column 33 / 2 = 16, so its red is 7.
  // With green set to 77 and alpha to 0, it must decode as 7, 77, 0, 255.
  const std::size_t seeThrough = (33 * 5 + 20) * 4;
  frame.rgba[seeThrough + 1] = 77;
  frame.rgba[seeThrough + 3] = 0;  // drawn with its colour, shown opaque
  host::Texture picture(1, 1);
  ASSERT_TRUE(host::ImageCodec::loadImage(picture, frontend::record::encodePngFast(frame.rgba, 33, 17)));
  EXPECT_EQ(picture.getPixel(0, 16), (core::Rgba32{99, 160, 150, 255}));
  EXPECT_EQ(picture.getPixel(0, 0), (core::Rgba32{20, 160, 150, 255}));
  EXPECT_EQ(picture.getPixel(32, 8), (core::Rgba32{7, 0, 0, 255}));
  EXPECT_EQ(picture.getPixel(20, 5), (core::Rgba32{7, 77, 0, 255}));
  // The buffer holds 33 * 17 * 4 = 2244 bytes, while a height of 16 calls for 2112.
  EXPECT_THROW(frontend::record::encodePngFast(frame.rgba, 33, 16), std::runtime_error);
}

TEST(PngRecorderTest, WritesEveryNthFrameUnderItsFrameNumberAsTheFrameHandedOver) {
  struct Case {
    int every;
    int workers;
  };
  for (const Case& c : {Case{1, 1}, Case{3, 4}, Case{1, 3}}) {
    SCOPED_TRACE(testing::Message() << "every " << c.every << ", " << c.workers << " workers");
    testing_support::TempDir dir;
    const fs::path folder = dir.path() / "frames" / "run";
    std::set<std::string> expected;
    {
      // Neither "frames" nor "run" exists yet, so the recorder has to make both levels.
      PngRecorder recorder(folder, c.every, c.workers);
      for (long number = 0; number < 20; ++number) {
        if (!recorder.wants(number)) continue;
        recorder.add(record_frames::frame(number, 40, 30, kTeal));
        expected.insert(PngRecorder::fileName(number));
      }
      recorder.finish();
    }
    EXPECT_EQ(filesIn(folder), expected);
    EXPECT_TRUE(expected.contains("frame-000000.png"));
    // Rounded up because frame 0 counts: every third of 20 gives (20 + 2) / 3 = 7 files, frames 0,
    // 3 and so on to 18.
    EXPECT_EQ(expected.size(), static_cast<std::size_t>((20 + c.every - 1) / c.every));
    for (long number = 0; number < 20; number += c.every)
      expectFrame(folder / PngRecorder::fileName(number), number, 40, 30);
  }
}

// Frame 4's file cannot be written: the frames before it are written, none
// after it, and the caller hears the file and the system's reason.
TEST(PngRecorderTest, AFrameThatCannotBeWrittenStopsTheRecordingNamingItsFileAndTheCause) {
  struct Case {
    const char* name;
    void (*block)(const fs::path& file);
    const char* reason;
  };
  // The two causes fail at different steps: a directory cannot be opened for writing, while
  // /dev/full opens and then refuses the bytes.
  const Case cases[] = {
      {"a folder in the way", [](const fs::path& file) { fs::create_directory(file); }, "Is a directory"},
      {"a full disc", [](const fs::path& file) { fs::create_symlink("/dev/full", file); },
       "No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    const fs::path blocked = dir.path() / PngRecorder::fileName(4);
    c.block(blocked);
    PngRecorder recorder(dir.path(), 1, 3);
    std::string message;
    // Depending on how far the workers have got, the failure may surface from a later add() or not
    // until finish(); the message must be the same.
    try {
      for (long number = 0; number < 40; ++number) recorder.add(record_frames::frame(number, 64, 48, kTeal));
      recorder.finish();
    } catch (const RecordError& error) {
      message = error.what();
    }
    EXPECT_EQ(message, "cannot write " + blocked.string() + ": " + c.reason);
    EXPECT_THROW(recorder.finish(), RecordError) << "finishing again still reports the failure";
    // Three workers can have neighbouring frames in hand at once, yet 0 to 3 must be whole and 5
    // to 39 must leave no file.
    for (long number = 0; number < 4; ++number)
      expectFrame(dir.path() / PngRecorder::fileName(number), number, 64, 48);
    for (long number = 5; number < 40; ++number)
      EXPECT_FALSE(fs::exists(dir.path() / PngRecorder::fileName(number)));
  }
}

TEST(PngRecorderTest, RefusesAFolderItCannotMakeMismatchedPixelsAndFramesAfterTheEnd) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "taken";
  std::ofstream(file) << "not a folder";
  try {
    PngRecorder recorder(file / "frames", 1);
    ADD_FAILURE() << "a folder under a file was made";
  } catch (const RecordError& error) {
    EXPECT_NE(std::string(error.what()).find("cannot make the record folder " + (file / "frames").string()),
              std::string::npos)
        << error.what();
  }
  EXPECT_THROW(PngRecorder(dir.path(), 0), std::invalid_argument);

  PngRecorder recorder(dir.path() / "frames", 1, 1);
  auto frame = record_frames::frame(0, 8, 8, kTeal);
  // One byte short of 8 * 8 * 4 = 256. The refused frame must leave nothing behind: finish() still
  // succeeds and the folder stays empty.
  frame.rgba.pop_back();
  EXPECT_THROW(recorder.add(frame), std::invalid_argument);
  recorder.finish();
  EXPECT_THROW(recorder.add(record_frames::frame(1, 8, 8, kTeal)), std::logic_error);
  EXPECT_TRUE(filesIn(dir.path() / "frames").empty());
}

}  // namespace
