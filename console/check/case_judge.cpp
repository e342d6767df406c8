#include "check/case_judge.h"

#include "check/outcome_text.h"
#include "text/comparing_output.h"
#include "text/text_escape.h"

void CaseJudge::beginSource(const char* name, bool isFile) {
  Renderer::beginSource(name, isFile);
  m_casesRun = 0;
  m_casesDiffering = 0;
  for (int i = 0; i < m_listeners.count(); ++i) m_listeners[i]->beginFile(name);
}

bool CaseJudge::show(const ShownLine& line, const LineOutcome& outcome) {
  ++m_casesRun;
  const ScriptLine& parsed = line.parsed;
  // The outcome is compared as it is described, without being held.
  ComparingOutput comparison(parsed.note, parsed.noteLength);
  describeOutcome(comparison, outcome);
  const bool passed = parsed.noted && comparison.matches();
  if (!passed) {
    ++m_casesDiffering;
    report(line, outcome, comparison.firstDifference());
  }
  const size_t noteStart =
      parsed.noteLength == 0 ? parsed.arrowEnd : static_cast<size_t>(parsed.note - line.text);
  const JudgedCase judged{line.number,
                          line.text,
                          parsed.caseLength,
                          passed,
                          parsed.noted ? parsed.note : nullptr,
                          parsed.noteLength,
                          line.fileOffset + noteStart,
                          outcome};
  for (int i = 0; i < m_listeners.count(); ++i) m_listeners[i]->addCase(judged);
  return passed;
}

void CaseJudge::report(const ShownLine& line, const LineOutcome& outcome, size_t difference) {
  const ScriptLine& parsed = line.parsed;
  m_out << m_colours.location;
  writeText(m_out, m_source, Escaping::Message);
  m_out << ':' << line.number << ':' << m_colours.reset << ' ';
  writeText(m_out, line.text, parsed.caseLength, Escaping::Message);
  m_out << "\n  expected: " << m_colours.expected;
  if (parsed.noted) {
    writeText(m_out, parsed.note, parsed.noteLength, Escaping::Message);
  } else {
    m_out << "(no \"# =>\" note)";
  }
  m_out << m_colours.reset << "\n  actual:   " << m_colours.actual;
  describeOutcome(m_out, outcome);
  m_out << m_colours.reset << '\n';
  if (parsed.noted) {
    // Up to the first difference both lines are the same printable ASCII, so
    // the caret stands under that byte in each.
    m_out << "            ";
    for (size_t i = 0; i < difference; ++i) m_out << ' ';
    m_out << m_colours.caret << '^' << m_colours.reset << '\n';
  }
}

void CaseJudge::endSource(const char* failure) {
  for (int i = 0; i < m_listeners.count(); ++i) m_listeners[i]->endFile(failure);
}
