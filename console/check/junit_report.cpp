#include "check/junit_report.h"

#include <string.h>

#include "check/outcome_text.h"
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

void JunitReport::beginFile(const char* name) {
  m_name = name;
  m_tests = 0;
  m_failures = 0;
  m_caseOutput.text().clear();
}

void JunitReport::addCase(const JudgedCase& judged) {
  ++m_tests;
  TextOutput& out = m_caseOutput;
  out << "    <testcase classname=\"";
  writeXml(out, m_name);
  out << "\" name=\"";
  writeXml(out, m_name);
  out << ':' << judged.line << "\"";
  if (judged.passed) {
    out << "/>\n";
    return;
  }
  ++m_failures;
  out << ">\n      <failure message=\"the outcome differs from the note\">case: ";
  writeXml(out, judged.text, judged.length);
  out << "\nexpected: ";
  if (judged.note != nullptr) {
    writeXml(out, judged.note, judged.noteLength);
  } else {
    out << "(no &quot;# =&gt;&quot; note)";
  }
  out << "\nactual: ";
  {
    XmlEscaped xml(out);
    describeOutcome(xml, judged.outcome);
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
  MemoryOutput document(m_suites);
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

void JunitReport::writeDocument(ByteBuffer& document) {
  MemoryOutput out(document);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"tavix-host --check\" "
         "tests=\""
      << m_allTests << "\" failures=\"" << m_allFailures << "\" errors=\"" << m_allErrors
      << "\">\n";
  out.write(m_suites.data(), m_suites.size());
  out << "</testsuites>\n";
}
