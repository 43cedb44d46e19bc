/*
 * Checks that asking to open a folder adds its path, unchanged and in call order, to the opener's
 * list and writes one log line for each request.
 */
#include <gtest/gtest.h>

#include "host/platform/FolderOpener.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

class FolderOpenerTest : public testing_support::WorldTest {};

TEST_F(FolderOpenerTest, RequestsAreRecordedAndLoggedNeverLaunched) {
  auto& opener = world.folderOpener();
  opener.openFolder("/data/Saves/");
  opener.openFolder("/data/Saves/Thumbnails/");
  EXPECT_EQ(opener.openedFolders(), (std::vector<std::string>{"/data/Saves/", "/data/Saves/Thumbnails/"}));
  EXPECT_EQ(logTexts(),
            (std::vector<std::string>{"Open folder: /data/Saves/", "Open folder: /data/Saves/Thumbnails/"}));
}

}  // namespace
