#include "prompt/interrupts.h"

#if defined(_WIN32)
#include <windows.h>

namespace {

volatile LONG g_interrupted = 0;

// The console calls this on a thread of its own; the read it cuts short
// fails with ERROR_OPERATION_ABORTED.
BOOL WINAPI onControl(DWORD event) {
  if (event != CTRL_C_EVENT) return FALSE;
  InterlockedExchange(&g_interrupted, 1);
  return TRUE;  // the session goes on
}

}  // namespace

void watchInterrupts() {
  SetConsoleCtrlHandler(onControl, TRUE);
}

bool takeInterrupt() {
  return InterlockedExchange(&g_interrupted, 0) != 0;
}

#else
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

namespace {

// Each Ctrl-C puts a byte in this pipe, so that a press just before a read
// begins is seen by it as well as one during it.
int g_pipe[2] = {-1, -1};

void onInterrupt(int /*signal*/) {
  const int saved = errno;
  const char byte = 1;
  (void)!write(g_pipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void watchInterrupts() {
  if (g_pipe[0] < 0) {
    if (pipe(g_pipe) != 0) return;  // no Ctrl-C then: it ends the process as usual
    for (int end : g_pipe) {
      fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
      fcntl(end, F_SETFD, FD_CLOEXEC);
    }
  }
  struct sigaction action;
  memset(&action, 0, sizeof(action));
  action.sa_handler = onInterrupt;  // no SA_RESTART: a waiting poll returns
  sigaction(SIGINT, &action, nullptr);
  signal(SIGHUP, SIG_IGN);  // a terminal that closes ends the input, not the process
}

ssize_t readUnlessInterrupted(int descriptor, void* into, size_t size) {
  if (g_pipe[0] >= 0) {
    for (;;) {
      pollfd waits[2] = {{descriptor, POLLIN, 0}, {g_pipe[0], POLLIN, 0}};
      const int ready = poll(waits, 2, -1);
      if (ready < 0 && errno != EINTR) return -1;
      if (ready > 0 && (waits[1].revents & POLLIN) != 0) {
        errno = EINTR;
        return -1;
      }
      if (ready > 0) break;
    }
  }
  return read(descriptor, into, size);
}

bool takeInterrupt() {
  bool interrupted = false;
  char bytes[16];
  while (g_pipe[0] >= 0 && read(g_pipe[0], bytes, sizeof(bytes)) > 0) interrupted = true;
  return interrupted;
}

#endif
