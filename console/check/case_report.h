// A report of a check run for CI to read, written beside the console's own
// text: JUnit XML or TAP. It is told each file and each case as they run and
// writes its file at the end.
#pragma once

#include <stddef.h>

#include "host/run_line.h"

// A case as a report sees it.
struct ReportedCase {
  int line;
  const char* text;  // the case, without its note
  size_t length;
  bool passed;
  const char* note;  // the expected outcome; null when the line has no note
  size_t noteLength;
  const LineOutcome& outcome;
};

class CaseReport {
 public:
  virtual ~CaseReport() = default;
  virtual void beginFile(const char* name) = 0;
  virtual void addCase(const ReportedCase& reported) = 0;
  // After the file's last case; failure says why reading stopped early, or is null.
  virtual void endFile(const char* failure) = 0;
  // Writes the report; returns why it could not be written, or null.
  virtual const char* finish() = 0;
};
