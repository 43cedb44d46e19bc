/*
 * Checks that quitting and opening addresses are requests the application notes and logs, in call
 * order, while the program keeps running.
 */
#include <gtest/gtest.h>

#include "host/platform/Application.hpp"
#include "host/platform/Log.hpp"

namespace host {
namespace {

TEST(ApplicationTest, QuitAndOpenUrlAreRecordedAndLoggedOnly) {
  CapturingLogSink log;
  // Declared after the sink it installs, so it is destroyed first and the log does not keep
  // pointing at a dead sink.
  ScopedLogSink scope(log);
  Application application;
  EXPECT_FALSE(application.quitRequested());

  application.openUrl("https://example.com/store");
  application.openUrl("https://example.com/social");
  application.quit();

  EXPECT_TRUE(application.quitRequested());
  EXPECT_EQ(application.openedUrls(),
            (std::vector<std::string>{"https://example.com/store", "https://example.com/social"}));
  // Comparing the full list also proves that nothing else was logged.
  EXPECT_EQ(log.entries(),
            (std::vector<CapturingLogSink::Entry>{{LogLevel::Info, "Open URL: https://example.com/store"},
                                                  {LogLevel::Info, "Open URL: https://example.com/social"},
                                                  {LogLevel::Info, "Application quit requested"}}));
}

}  // namespace
}  // namespace host
