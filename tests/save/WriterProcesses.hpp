#pragma once

#include <sys/types.h>

namespace save_tests {

// A child process that runs until this object goes: a writer still at work.
class LiveProcess {
 public:
  LiveProcess();
  ~LiveProcess();
  LiveProcess(const LiveProcess&) = delete;
  LiveProcess& operator=(const LiveProcess&) = delete;

  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int release_ = -1;  // the child exits once this end of its pipe is closed
};

// The id of a child process that has ended and been waited for: a writer that is gone.
pid_t endedProcess();

}  // namespace save_tests
