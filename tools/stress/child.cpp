/*
 * Runs work in a forked copy of this process and hands back its wait status.
 */
#include "stress/child.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

int RunInChild(const std::function<void()>& work) {
  // Output still buffered would be copied by fork and written twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  Require(child >= 0, "No process can be started.");
  if (child == 0) {
    // A child that hangs must not outlive the run.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    work();
    std::fflush(nullptr);
    // Skips the exit handlers and static destructors inherited from the parent.
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  return status;
}
