// What hears of each case a check run judges, beside the console's own text:
// the JUnit and TAP reports, and --update, which rewrites the notes of the
// cases that differ. Each is told the files and cases in order as they run.
#pragma once

#include <stddef.h>

#include "host/run_line.h"

// A case as the judge saw it.
struct JudgedCase {
  int line;
  const char* text;  // the case, without its note
  size_t length;
  bool passed;
  const char* note;  // the note as written; null when the line has no note
  size_t noteLength;
  const char* expected;  // the note as the outcome it names, as describeOutcome writes one
  size_t expectedLength;
  // Where the note begins in the file; for a "# =>" with nothing after it,
  // where the arrow ends.
  size_t noteOffset;
  const LineOutcome& outcome;
};

class CaseListener {
 public:
  virtual ~CaseListener() = default;
  virtual void beginFile(const char* name) = 0;
  virtual void addCase(const JudgedCase& judged) = 0;
  // After the file's last case; failure says why reading stopped early, or is null.
  virtual void endFile(const char* failure) = 0;
};
