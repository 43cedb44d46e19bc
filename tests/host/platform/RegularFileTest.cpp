/*
 * Checks reading a regular file under a size limit and writing a file whole. The reader reports
 * refusals by throwing an error with a problem kind, while the writer returns a system error code
 * that is empty on success.
 */
#include "host/platform/RegularFile.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "tests/support/WorldFixture.hpp"

namespace host {
namespace {

using Problem = RegularFileError::Problem;

TEST(RegularFileTest, ReadsTheWholeOfASmallRegularFile) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "text.txt";
  std::ofstream(file, std::ios::binary) << "two\nlines";
  EXPECT_EQ(readRegularFile(file, 64), std::string("two\nlines"));
  const auto exact = dir.path() / "exact.txt";
  std::ofstream(exact, std::ios::binary) << "12345";
  // The limit is inclusive: five bytes pass with a limit of 5.
  EXPECT_EQ(readRegularFile(exact, 5), "12345");
}

TEST(RegularFileTest, RefusesWhatIsNotASmallRegularFileAndSaysWhy) {
  testing_support::TempDir dir;
  const auto fifo = dir.path() / "fifo";
  // Opening a FIFO that has no writer normally blocks, so a reader that did not guard against it
  // would hang here instead of failing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto big = dir.path() / "big.txt";
  // Six bytes, one more than the limit of 5 used below.
  std::ofstream(big, std::ios::binary) << "123456";
  struct Case {
    std::filesystem::path file;
    Problem problem;
  };
  const Case cases[] = {
      {dir.path() / "absent.txt", Problem::Missing},
      {dir.path(), Problem::NotRegular},
      {fifo, Problem::NotRegular},
      {"/dev/zero", Problem::NotRegular},
      {big, Problem::TooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    try {
      readRegularFile(c.file, 5);
      ADD_FAILURE() << "read";
    } catch (const RegularFileError& error) {
      EXPECT_EQ(error.problem(), c.problem) << error.what();
    }
  }
}

TEST(RegularFileTest, WritingAWholeFileReplacesItOrAnswersTheSystemsError) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "out.bin";
  std::ofstream(file) << "an older and longer content";
  // The explicit length 9 keeps the zero byte and what follows it; false means no error.
  EXPECT_FALSE(writeWholeFile(file, std::string("new\0bytes", 9)));
  // The old content was longer, so a missing truncation would show up as a leftover tail.
  EXPECT_EQ(readRegularFile(file, 64), std::string("new\0bytes", 9));

  struct Case {
    std::filesystem::path file;
    std::errc error;
  };
  // On Linux /dev/full opens normally and fails only when bytes are written, so the first case
  // covers errors after the open; the other two fail at the open itself.
  const Case cases[] = {
      {"/dev/full", std::errc::no_space_on_device},
      {file / "inside", std::errc::not_a_directory},
      {dir.path() / "missing" / "out.bin", std::errc::no_such_file_or_directory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    EXPECT_EQ(writeWholeFile(c.file, "bytes"), std::make_error_code(c.error));
  }
}

}  // namespace
}  // namespace host
