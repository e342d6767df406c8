// The check run as JUnit XML, the form CI servers read: a testsuite per file
// and a testcase per case, named FILE:LINE, its class the file's path dotted
// (suite/basics.tavix is suite.basics, as CI servers show packages and
// classes), with a failure whose message holds the expected and the actual
// outcome of each case that differs. A file that cannot be read is a
// testcase with an error, a file without cases one with a failure. Every text is escaped as the
// console's messages are, and then for XML, so the document is valid whatever bytes the cases hold.
#pragma once

#include "check/report_file.h"
#include "text/byte_buffer.h"
#include "text/memory_output.h"

class JunitReport final : public ReportFile {
 public:
  JunitReport() : m_caseOutput(m_cases) {}

  void beginFile(const char* name) override;
  void addCase(const JudgedCase& judged) override;
  void endFile(const char* failure) override;

 protected:
  void writeDocument(ByteBuffer& document) override;

 private:
  // <testcase classname="..., for the current file.
  void writeTestcaseStart(TextOutput& out) const;

  ByteBuffer m_suites;  // the suites written so far
  ByteBuffer m_cases;   // the current file's testcases
  MemoryOutput m_caseOutput;
  const char* m_name = "";
  int m_tests = 0;
  int m_failures = 0;
  int m_allTests = 0;
  int m_allFailures = 0;
  int m_allErrors = 0;
};
