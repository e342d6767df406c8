#include "interrupts.h"

#include <signal.h>
#include <string.h>

namespace {

volatile sig_atomic_t g_interrupted = 0;

void onInterrupt(int /*signal*/) {
  g_interrupted = 1;
}

}  // namespace

void watchInterrupts() {
  struct sigaction action;
  memset(&action, 0, sizeof(action));
  action.sa_handler = onInterrupt;  // no SA_RESTART: a waiting read returns
  sigaction(SIGINT, &action, nullptr);
  signal(SIGHUP, SIG_IGN);  // a terminal that closes ends the input, not the process
}

bool takeInterrupt() {
  const bool interrupted = g_interrupted != 0;
  g_interrupted = 0;
  return interrupted;
}
