#include "check/tap_report.h"

#include <string.h>

#include "check/outcome_text.h"
#include "text/memory_output.h"
#include "text/text_escape.h"

namespace {

// Text as a message shows it, with '#' (which would begin a directive) escaped.
void writeDescription(TextOutput& out, const char* text, size_t length) {
  ByteBuffer shown;
  MemoryOutput escaped(shown);
  writeText(escaped, text, length, Escaping::Message);
  const ByteBuffer& bytes = escaped.text();
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes.data()[i] == '#') out << '\\';
    out << bytes.data()[i];
  }
}

// Text as a message shows it, as a YAML string in single quotes.
void writeYaml(TextOutput& out, const char* text, size_t length) {
  ByteBuffer shown;
  MemoryOutput escaped(shown);
  writeText(escaped, text, length, Escaping::Message);
  const ByteBuffer& bytes = escaped.text();
  out << '\'';
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes.data()[i] == '\'') out << '\'';
    out << bytes.data()[i];
  }
  out << '\'';
}

}  // namespace

TapReport::TapReport(FILE* file) : m_file(file), m_out(file) {
  m_out << "TAP version 13\n";
}

void TapReport::writeTestLine(bool passed) {
  m_out << (passed ? "ok " : "not ok ") << ++m_number << " - ";
  writeDescription(m_out, m_name, strlen(m_name));
}

void TapReport::beginFile(const char* name) {
  m_name = name;
  m_casesInFile = 0;
}

void TapReport::addCase(const ReportedCase& reported) {
  ++m_casesInFile;
  writeTestLine(reported.passed);
  m_out << ':' << reported.line << ' ';
  writeDescription(m_out, reported.text, reported.length);
  m_out << '\n';
  if (reported.passed) return;
  m_out << "  ---\n  expected: ";
  if (reported.note != nullptr) {
    writeYaml(m_out, reported.note, reported.noteLength);
  } else {
    m_out << "'(no \"# =>\" note)'";
  }
  ByteBuffer actual;
  MemoryOutput described(actual);
  describeOutcome(described, reported.outcome);
  m_out << "\n  actual: ";
  writeYaml(m_out, described.text().data(), described.text().size());
  m_out << "\n  ...\n";
}

void TapReport::endFile(const char* failure) {
  if (failure == nullptr && m_casesInFile > 0) return;
  writeTestLine(false);
  m_out << (failure != nullptr ? ": cannot read: " : ": no cases found");
  if (failure != nullptr) writeDescription(m_out, failure, strlen(failure));
  m_out << '\n';
}

const char* TapReport::finish() {
  m_out << "1.." << m_number << '\n';
  return m_out.flush() ? nullptr : m_out.failure();
}
