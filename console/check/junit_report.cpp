#include "check/junit_report.h"

#include <errno.h>
#include <string.h>

#include "check/outcome_text.h"
#include "text/buffered_writer.h"
#include "text/text_escape.h"

namespace {

// Hands text on to another output with the characters XML gives a meaning
// written as entities.
class XmlEscaped final : public TextOutput {
 public:
  explicit XmlEscaped(TextOutput& out) : TextOutput(m_chunk, sizeof(m_chunk)), m_out(out) {}
  ~XmlEscaped() { handOn(); }

 protected:
  void take(const char* bytes, size_t count) override {
    for (size_t i = 0; i < count; ++i) {
      switch (bytes[i]) {
        case '&':
          m_out << "&amp;";
          break;
        case '<':
          m_out << "&lt;";
          break;
        case '>':
          m_out << "&gt;";
          break;
        case '"':
          m_out << "&quot;";
          break;
        case '\'':
          m_out << "&apos;";
          break;
        default:
          m_out << bytes[i];
      }
    }
  }

 private:
  char m_chunk[256];
  TextOutput& m_out;
};

// Text as a message shows it, escaped for XML.
void writeXml(TextOutput& out, const char* text, size_t length) {
  XmlEscaped xml(out);
  writeText(xml, text, length, Escaping::Message);
}

void writeXml(TextOutput& out, const char* text) {
  writeXml(out, text, strlen(text));
}

}  // namespace

JunitReport::JunitReport(FILE* file) : m_file(file), m_caseOutput(m_cases) {}

JunitReport::~JunitReport() {
  if (m_file != nullptr) fclose(m_file);
}

void JunitReport::beginFile(const char* name) {
  m_name = name;
  m_tests = 0;
  m_failures = 0;
  m_caseOutput.text().clear();
}

void JunitReport::addCase(const ReportedCase& reported) {
  ++m_tests;
  TextOutput& out = m_caseOutput;
  out << "    <testcase classname=\"";
  writeXml(out, m_name);
  out << "\" name=\"";
  writeXml(out, m_name);
  out << ':' << reported.line << "\"";
  if (reported.passed) {
    out << "/>\n";
    return;
  }
  ++m_failures;
  out << ">\n      <failure message=\"the outcome differs from the note\">case: ";
  writeXml(out, reported.text, reported.length);
  out << "\nexpected: ";
  if (reported.note != nullptr) {
    writeXml(out, reported.note, reported.noteLength);
  } else {
    out << "(no &quot;# =&gt;&quot; note)";
  }
  out << "\nactual: ";
  {
    XmlEscaped xml(out);
    describeOutcome(xml, reported.outcome);
  }
  out << "</failure>\n    </testcase>\n";
}

void JunitReport::endFile(const char* failure) {
  int errors = 0;
  TextOutput& out = m_caseOutput;
  if (failure != nullptr || m_tests == 0) {
    out << "    <testcase classname=\"";
    writeXml(out, m_name);
    out << "\" name=\"";
    writeXml(out, m_name);
    out << "\">\n      <" << (failure != nullptr ? "error" : "failure") << " message=\"";
    writeXml(out, failure != nullptr ? failure : "no cases found");
    out << "\"/>\n    </testcase>\n";
    if (failure != nullptr) {
      errors = 1;
    } else {
      ++m_failures;
    }
  }
  ByteBuffer& cases = m_caseOutput.text();
  MemoryOutput document(m_document);
  document << "  <testsuite name=\"";
  writeXml(document, m_name);
  document << "\" tests=\"" << m_tests + (failure != nullptr || m_tests == 0 ? 1 : 0)
           << "\" failures=\"" << m_failures << "\" errors=\"" << errors << "\">\n";
  document.write(cases.data(), cases.size());
  document << "  </testsuite>\n";
  document.text();
  m_allTests += m_tests + (failure != nullptr || m_tests == 0 ? 1 : 0);
  m_allFailures += m_failures;
  m_allErrors += errors;
}

const char* JunitReport::finish() {
  {
    BufferedWriter out(m_file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"tavix-host --check\" "
           "tests=\""
        << m_allTests << "\" failures=\"" << m_allFailures << "\" errors=\"" << m_allErrors
        << "\">\n";
    out.write(m_document.data(), m_document.size());
    out << "</testsuites>\n";
    if (!out.flush()) return out.failure();
  }
  FILE* file = m_file;
  m_file = nullptr;
  return fclose(file) == 0 ? nullptr : strerror(errno);
}
