/*
 * Checks that the static TouchCursor calls read and write the cursor of whichever World is
 * current, in both directions, and that constructing another World redirects them to its fresh
 * cursor.
 */
#include <gtest/gtest.h>

#include <memory>

#include "host/packages/TouchCursor.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using host::Cursor;
using host::packages::TouchCursor;

class TouchCursorTest : public testing_support::WorldTest {};

TEST_F(TouchCursorTest, SetsTheSystemCursorOfTheCurrentWorld) {
  EXPECT_TRUE(TouchCursor::visible());
  EXPECT_EQ(TouchCursor::lockState(), Cursor::LockMode::None);
  TouchCursor::setLockState(Cursor::LockMode::Locked);
  TouchCursor::setVisible(false);
  EXPECT_EQ(world.cursor().lockState(), Cursor::LockMode::Locked);
  EXPECT_FALSE(world.cursor().visible());
  world.cursor().setLockState(Cursor::LockMode::Confined);
  EXPECT_EQ(TouchCursor::lockState(), Cursor::LockMode::Confined);
}

TEST_F(TouchCursorTest, ANewWorldStartsWithAFreeVisibleCursor) {
  TouchCursor::setLockState(Cursor::LockMode::Locked);
  TouchCursor::setVisible(false);
  // Constructing a second World while the fixture's own is still alive is enough to make it
  // current, so the reads below see its cursor and not the locked, hidden one.
  auto next = std::make_unique<host::World>();
  EXPECT_TRUE(TouchCursor::visible());
  EXPECT_EQ(TouchCursor::lockState(), Cursor::LockMode::None);
}

}  // namespace
