/*
 * Builds JUnit XML in two buffers as the run goes. addCase writes each testcase of the current
 * file into m_cases, and endFile wraps them in a testsuite appended to m_suites, adding the file's
 * counts to the run totals. writeDocument, called when ReportFile::finish runs, then puts a
 * testsuites element carrying those totals around all the suites. beginFile has to come before a
 * file's cases, since it resets the per-file counts and clears the case buffer.
 */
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
  // Each use below is a local object, so this handOn runs before the caller goes on to write
  // unescaped markup.
  ~XmlEscaped() { handOn(); }

 protected:
  // Handles one byte at a time, so a multi-byte UTF-8 sequence passes through unchanged; only the
  // five XML special characters become entities.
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

// A file's path as a class name: without its .tavix or .md and the slashes
// before it, each slash or backslash a dot, as CI servers split packages.
HString classNameOf(const char* path) {
  // Strips leading slashes, backslashes and "./" pairs, in any mix: "./suite/basics.tavix" becomes
  // "suite/basics.tavix".
  while (*path == '/' || *path == '\\' || (path[0] == '.' && (path[1] == '/' || path[1] == '\\')))
    path += path[0] == '.' ? 2 : 1;
  HString name(path);
  const int length = name.GetLength();
  // The length must exceed the suffix, so a name that is only ".md" keeps it: "suite/basics.tavix"
  // (18) loses 6 and becomes "suite/basics", then "suite.basics".
  const int cut = length > 6 && strcmp(path + length - 6, ".tavix") == 0 ? 6
                  : length > 3 && strcmp(path + length - 3, ".md") == 0  ? 3
                                                                         : 0;
  name = name.Left(static_cast<size_t>(length - cut));
  for (int i = 0; i < name.GetLength(); ++i) {
    if (name[i] == '/' || name[i] == '\\') name[i] = '.';
  }
  return name;
}

void writeExpected(TextOutput& out, const JudgedCase& judged) {
  if (judged.note != nullptr) {
    writeXml(out, judged.expected, judged.expectedLength);
  } else {
    // Already written as entities, so it goes straight to out; passing it through writeXml would
    // escape the ampersands a second time.
    out << "(no &quot;# =&gt;&quot; note)";
  }
}

void writeActual(TextOutput& out, const JudgedCase& judged) {
  XmlEscaped xml(out);
  describeOutcome(xml, judged.outcome);
}

}  // namespace

void JunitReport::beginFile(const char* name) {
  m_name = name;
  m_tests = 0;
  m_failures = 0;
  // Each suite must hold only its own file's testcases, so the buffer left over from the previous
  // file is emptied here.
  m_caseOutput.text().clear();
}

void JunitReport::addCase(const JudgedCase& judged) {
  ++m_tests;
  TextOutput& out = m_caseOutput;
  // This leaves the classname attribute open, and the next line closes it.
  writeTestcaseStart(out);
  out << "\" name=\"";
  writeXml(out, m_name);
  out << ':' << judged.line << "\"";
  if (judged.passed) {
    out << "/>\n";
    return;
  }
  ++m_failures;
  // The message, which CI servers show first, holds both outcomes on one line.
  out << ">\n      <failure message=\"expected: ";
  writeExpected(out, judged);
  out << "; actual: ";
  writeActual(out, judged);
  out << "\">case: ";
  writeXml(out, judged.text, judged.length);
  out << "\nexpected: ";
  writeExpected(out, judged);
  out << "\nactual: ";
  writeActual(out, judged);
  out << "</failure>\n    </testcase>\n";
}

// The caller closes the attribute with a quote; the class name goes through Message escaping first
// and then through XML escaping.
void JunitReport::writeTestcaseStart(TextOutput& out) const {
  out << "    <testcase classname=\"";
  XmlEscaped xml(out);
  writeText(xml, classNameOf(m_name), Escaping::Message);
}

void JunitReport::endFile(const char* failure) {
  int errors = 0;
  TextOutput& out = m_caseOutput;
  // An unreadable file, or one with no cases, gets one extra testcase of its own. An error element
  // marks a file that could not be read, and a failure element marks one with no cases.
  if (failure != nullptr || m_tests == 0) {
    writeTestcaseStart(out);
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
  // The extra testcase is counted here. An empty file gives tests=1, failures=1, errors=0; a file
  // that stops after 2 cases, 1 of them differing, gives tests=3, failures=1, errors=1.
  document << "\" tests=\"" << m_tests + (failure != nullptr || m_tests == 0 ? 1 : 0)
           << "\" failures=\"" << m_failures << "\" errors=\"" << errors << "\">\n";
  document.write(cases.data(), cases.size());
  document << "  </testsuite>\n";
  document.text();
  // The same count as the suite's tests attribute, so the totals agree with the sum of the suites.
  m_allTests += m_tests + (failure != nullptr || m_tests == 0 ? 1 : 0);
  m_allFailures += m_failures;
  m_allErrors += errors;
}

// Needs every file's endFile to have run already, since it only wraps m_suites and the running
// totals.
void JunitReport::writeDocument(ByteBuffer& document) {
  MemoryOutput out(document);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"tavix-host --check\" "
         "tests=\""
      << m_allTests << "\" failures=\"" << m_allFailures << "\" errors=\"" << m_allErrors
      << "\">\n";
  out.write(m_suites.data(), m_suites.size());
  out << "</testsuites>\n";
}
