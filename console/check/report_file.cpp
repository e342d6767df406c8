/*
 * Builds the whole report, then commits it; m_reason keeps the returned text alive.
 */
#include "check/report_file.h"

const char* ReportFile::finish() {
  ByteBuffer document;
  writeDocument(document);
  return m_file.commit(document.data(), document.size(), m_reason) ? nullptr : m_reason.GetStr();
}
