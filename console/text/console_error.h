// How the console says that it cannot go on: one line on standard error,
// "tavix-host: WHAT", or "tavix-host: WHAT NAME: REASON", with the bytes of a
// name or reason that do not print made visible.
#pragma once

#include "text/text_output.h"

// Exit statuses: every line ran and passed; some line was refused, failed or
// differs; the run could not start or go on (a usage or loading error, input
// that cannot be read, output that cannot be written).
constexpr int kAllRan = 0;
constexpr int kSomeFailed = 1;
constexpr int kCannotRun = 2;

// Writes the line to err; returns kCannotRun.
int reportError(TextOutput& err, const char* what, const char* name = nullptr,
                const char* reason = nullptr);
