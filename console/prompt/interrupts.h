// Ctrl-C and a closing terminal at the prompt. Ctrl-C drops the line being
// typed and gives a new prompt; the session goes on. When the terminal goes
// away, reading ends instead of the process.
#pragma once

#include <stddef.h>

#if !defined(_WIN32)
#include <sys/types.h>
#endif

// Catches Ctrl-C (and on POSIX systems the hang-up signal) from now on.
void watchInterrupts();

// Whether Ctrl-C was pressed since the last call.
bool takeInterrupt();

#if !defined(_WIN32)
// Reads as read() does, but ends with EINTR when Ctrl-C was pressed since
// the last takeInterrupt(), however shortly before the call.
ssize_t readUnlessInterrupted(int descriptor, void* into, size_t size);
#endif
