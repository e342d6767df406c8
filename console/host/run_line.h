// Runs one script line as a host runs a command for a script: it finds the
// command the line names, builds its arguments and options, checks them with
// the command's own check and, when they pass, runs it. What happened is kept
// in a LineOutcome for the console to show.
#pragma once

#include "host/log_capture.h"
#include "host/module_set.h"
#include "hstring.h"
#include "script/script_line.h"
#include "tarray.h"
#include "variable.h"

enum class LineStatus {
  Succeeded,             // execute ran and returned true
  Failed,                // execute ran and returned false
  Unreadable,            // the line's own syntax was refused: a quote, an escape, a number...
  Refused,               // no such command or option, or arguments the command's check refused
  NoMemory,              // memory ran out before the command ran
  NoMemoryWhileRunning,  // memory ran out while the command ran
};

struct LineOutcome {
  HString command;  // as written
  LineStatus status = LineStatus::Refused;
  HString reason;  // why the console refused the line; see why()
  HString detail;  // for refused arguments: the first that does not fit, and why
  Variable result;
  TArray<LogEntry> log;

  // Whether execute was called.
  bool ran() const {
    return status == LineStatus::Succeeded || status == LineStatus::Failed ||
           status == LineStatus::NoMemoryWhileRunning;
  }
  // Whether the console refused the line or cut it short.
  bool stopped() const { return status != LineStatus::Succeeded && status != LineStatus::Failed; }
  // Whether memory ran out on the way.
  bool outOfMemory() const {
    return status == LineStatus::NoMemory || status == LineStatus::NoMemoryWhileRunning;
  }
  // Why the console refused the line or cut it short; it takes no memory to say.
  const char* why() const { return outOfMemory() ? "out of memory" : reason.GetStr(); }
};

// Runs a read line into outcome. The line's words are moved into the call,
// so that a long line is not held twice while the command runs. Running out
// of memory anywhere fails the line alone and leaves the console as it was.
void runScriptLine(ModuleSet& modules, ScriptLine& line, LineOutcome& outcome);

// Marks outcome as a line the console could not read, for reason.
void refuseUnreadable(const char* reason, LineOutcome& outcome);
