/*
 * Builds a TAP report in memory: beginFile names the file whose cases follow, addCase writes one
 * numbered test line per case, with a YAML block of expected and actual outcome when the case
 * failed, and endFile adds one failing line for a file that could not be read or held no case.
 * Test lines gather in m_lines through m_out, and m_number keeps the running count. writeDocument
 * wraps the lines with the version header and a plan of 1..N, so it belongs after every file has
 * ended.
 */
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
  // The message escaping runs first into a scratch buffer, so the '#' check below sees the escaped
  // bytes rather than the raw text.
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
    // A YAML single-quoted string escapes a quote by doubling it: it's becomes 'it''s'.
    if (bytes.data()[i] == '\'') out << '\'';
    out << bytes.data()[i];
  }
  out << '\'';
}

}  // namespace

void TapReport::writeTestLine(bool passed) {
  // The number is incremented before it is written, so the first line is 1 and m_number ends equal
  // to the count of lines, which the plan reuses.
  m_out << (passed ? "ok " : "not ok ") << ++m_number << " - ";
  writeDescription(m_out, m_name, strlen(m_name));
}

void TapReport::beginFile(const char* name) {
  m_name = name;
  m_casesInFile = 0;
}

void TapReport::addCase(const JudgedCase& judged) {
  ++m_casesInFile;
  writeTestLine(judged.passed);
  m_out << ':' << judged.line << ' ';
  writeDescription(m_out, judged.text, judged.length);
  m_out << '\n';
  if (judged.passed) return;
  m_out << "  ---\n  expected: ";
  if (judged.note != nullptr) {
    writeYaml(m_out, judged.expected, judged.expectedLength);
  } else {
    m_out << "'(no \"# =>\" note)'";
  }
  ByteBuffer actual;
  MemoryOutput described(actual);
  describeOutcome(described, judged.outcome);
  m_out << "\n  actual: ";
  writeYaml(m_out, described.text().data(), described.text().size());
  m_out << "\n  ...\n";
}

void TapReport::endFile(const char* failure) {
  // A file that was read and held at least one case needs no line of its own; its cases already
  // stand for it.
  if (failure == nullptr && m_casesInFile > 0) return;
  writeTestLine(false);
  m_out << (failure != nullptr ? ": cannot read: " : ": no cases found");
  if (failure != nullptr) writeDescription(m_out, failure, strlen(failure));
  m_out << '\n';
}

void TapReport::writeDocument(ByteBuffer& document) {
  const ByteBuffer& lines = m_out.text();
  MemoryOutput out(document);
  out << "TAP version 13\n";
  out.write(lines.data(), lines.size());
  out << "1.." << m_number << '\n';
}
