// The check run in the Test Anything Protocol (version 13): "ok N - FILE:LINE
// case" for each case, "not ok" with the expected and actual outcome for one
// that differs, and the plan at the end. A file that cannot be read, or holds
// no case, is one "not ok" line of its own.
#pragma once

#include "check/report_file.h"
#include "text/byte_buffer.h"
#include "text/memory_output.h"

class TapReport final : public ReportFile {
 public:
  TapReport() : m_out(m_lines) {}

  void beginFile(const char* name) override;
  void addCase(const JudgedCase& judged) override;
  void endFile(const char* failure) override;

 protected:
  void writeDocument(ByteBuffer& document) override;

 private:
  void writeTestLine(bool passed);

  ByteBuffer m_lines;  // the test lines so far
  MemoryOutput m_out;
  const char* m_name = "";
  int m_number = 0;
  int m_casesInFile = 0;
};
