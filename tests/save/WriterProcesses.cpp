/*
 * Makes child processes that stand for writers: one held alive through a pipe until its object
 * goes, and one that has already ended.
 */
#include "tests/save/WriterProcesses.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace save_tests {

namespace {

void waitFor(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

LiveProcess::LiveProcess() {
  int ends[2];
  if (::pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("cannot fork");
  if (pid_ == 0) {
    ::close(ends[1]);
    char ignored = 0;
    // Nothing is ever written to the pipe, so read blocks until the write end closes and then
    // returns 0.
    while (::read(ends[0], &ignored, 1) > 0) {
    }
    ::_exit(0);
  }
  ::close(ends[0]);
  release_ = ends[1];
}

LiveProcess::~LiveProcess() {
  ::close(release_);
  waitFor(pid_);
}

pid_t endedProcess() {
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) ::_exit(0);
  // Until it is waited for, an ended child keeps its id as a zombie.
  waitFor(child);
  return child;
}

}  // namespace save_tests
