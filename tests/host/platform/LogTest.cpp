/*
 * Exercises the global log and the sinks that can stand behind it. Messages go to whichever sink
 * is installed at that moment, so tests install one, log, and read back what arrived. As the sink
 * is shared by the whole process, each test must leave the default one in place, by scope or by
 * hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/platform/Log.hpp"

namespace host {
namespace {

using Entry = CapturingLogSink::Entry;

TEST(LogTest, CapturingSinkKeepsLevelsAndTextsInOrder) {
  CapturingLogSink sink;
  ScopedLogSink scope(sink);
  Log::info("one");
  Log::warning("two");
  Log::error("one");
  Log::write(LogLevel::Warning, "three");

  EXPECT_EQ(sink.entries(), (std::vector<Entry>{{LogLevel::Info, "one"},
                                                {LogLevel::Warning, "two"},
                                                {LogLevel::Error, "one"},
                                                {LogLevel::Warning, "three"}}));
  EXPECT_EQ(sink.texts(), (std::vector<std::string>{"one", "two", "one", "three"}));
  // Counts by text alone: the two matches have different levels.
  EXPECT_EQ(sink.count("one"), 2u);
  EXPECT_TRUE(sink.contains("three"));
  // A text must match as a whole; the beginning of "three" is not enough.
  EXPECT_FALSE(sink.contains("thr"));

  sink.clear();
  EXPECT_TRUE(sink.entries().empty());
}

TEST(LogTest, ScopedSinksNestAndRestoreThePreviousSink) {
  CapturingLogSink outer;
  CapturingLogSink inner;
  {
    ScopedLogSink outerScope(outer);
    {
      ScopedLogSink innerScope(inner);
      Log::info("inner");
    }
    // The inner scope has ended, so this line must reach the outer sink again.
    Log::info("outer");
  }
  EXPECT_EQ(inner.texts(), std::vector<std::string>{"inner"});
  EXPECT_EQ(outer.texts(), std::vector<std::string>{"outer"});
  EXPECT_EQ(Log::sink(), &Log::defaultSink());
}

TEST(LogTest, SetSinkReturnsThePreviousAndNullRestoresStderr) {
  CapturingLogSink sink;
  EXPECT_EQ(Log::setSink(&sink), &Log::defaultSink());
  // Null stands for the default sink, and the replaced sink is still returned.
  EXPECT_EQ(Log::setSink(nullptr), &sink);
  EXPECT_EQ(Log::sink(), &Log::defaultSink());
}

TEST(LogTest, StderrSinkPrintsTheLevelBeforeEachLine) {
  // Capture has to begin before the first line is logged; no sink is installed here, so the
  // default one writes.
  testing::internal::CaptureStderr();
  Log::info("started");
  Log::warning("careful");
  Log::error("broken");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] started\n[warning] careful\n[error] broken\n");
}

TEST(LogTest, PrefixedSinkAsksForThePrefixAtEveryLine) {
  CapturingLogSink target;
  double gameTime = 0.0;
  // The time is captured by reference and the function runs for each line, which is why the second
  // line shows 3. The cast to int keeps the text at "3" instead of "3.000000".
  PrefixedLogSink prefixed(target, [&] { return "[t=" + std::to_string(static_cast<int>(gameTime)) + "] "; });
  ScopedLogSink scope(prefixed);
  Log::info("first");
  gameTime = 3.0;
  Log::error("second");

  EXPECT_EQ(target.entries(),
            (std::vector<Entry>{{LogLevel::Info, "[t=0] first"}, {LogLevel::Error, "[t=3] second"}}));
}

}  // namespace
}  // namespace host
