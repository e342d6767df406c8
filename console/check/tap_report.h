// The check run in the Test Anything Protocol (version 13): "ok N - FILE:LINE
// case" for each case, "not ok" with the expected and actual outcome for one
// that differs, and the plan at the end. A file that cannot be read, or holds
// no case, is one "not ok" line of its own.
#pragma once

#include <stdio.h>

#include "check/case_report.h"
#include "system/owned.h"
#include "text/buffered_writer.h"

class TapReport final : public CaseReport {
 public:
  // Writes to file (open for writing bytes), which it closes at the end.
  explicit TapReport(FILE* file);

  void beginFile(const char* name) override;
  void addCase(const ReportedCase& reported) override;
  void endFile(const char* failure) override;
  const char* finish() override;

 private:
  void writeTestLine(bool passed);

  OwnedFile m_file;  // closed after m_out has flushed
  BufferedWriter m_out;
  const char* m_name = "";
  int m_number = 0;
  int m_casesInFile = 0;
};
