// A report of a check run for CI to read (JUnit XML or TAP), put together in
// memory as the cases run and written at the end through a temporary file
// and a rename, so that a run that stops never leaves half a report.
#pragma once

#include "check/case_listener.h"
#include "hstring.h"
#include "system/file_replacement.h"
#include "text/byte_buffer.h"

class ReportFile : public CaseListener {
 public:
  // Makes ready to write the report to path; false with the reason when the
  // file cannot be made there.
  bool open(const char* path, HString& reason) {
    m_path = path;
    return m_file.begin(path, false, reason);
  }
  // Writes the report; returns why it could not be written, or null.
  const char* finish();
  // Where the report goes.
  const char* path() const { return m_path; }

 protected:
  // The report's whole text, from its first line to its last.
  virtual void writeDocument(ByteBuffer& document) = 0;

 private:
  FileReplacement m_file;
  HString m_path;
  HString m_reason;
};
