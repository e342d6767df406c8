/*
 * Judges each case of a check run. The line's "# =>" note is first turned into the outcome text it
 * names, and the actual outcome is then streamed into a comparer against that text. A case passes
 * only when it has a note and the two match. A differing case is printed with its place, both
 * outcomes and a caret. Counters reset at each source, and every listener is told beginFile, then
 * one addCase per case, then endFile, in that order.
 */
#include "check/case_judge.h"

#include "check/outcome_text.h"
#include "text/byte_buffer.h"
#include "text/comparing_output.h"
#include "text/display_width.h"
#include "text/memory_output.h"
#include "text/text_escape.h"

// Both counters restart here, so casesRun and casesDiffering describe only the current source.
void CaseJudge::beginSource(const char* name, bool isFile) {
  Renderer::beginSource(name, isFile);
  m_casesRun = 0;
  m_casesDiffering = 0;
  for (int i = 0; i < m_listeners.count(); ++i) m_listeners[i]->beginFile(name);
}

bool CaseJudge::show(const ShownLine& line, const LineOutcome& outcome) {
  ++m_casesRun;
  const ScriptLine& parsed = line.parsed;
  // The note read as an outcome, and the outcome compared with it as it is
  // described, without being held.
  ByteBuffer expected;
  // Without a note, expected stays empty and passed is false even when the outcome describes as
  // nothing, so an unnoted line always counts as differing.
  if (parsed.noted) {
    MemoryOutput out(expected);
    writeNoteAsOutcome(out, parsed.note, parsed.noteLength);
  }
  ComparingOutput comparison(expected.data(), expected.size());
  describeOutcome(comparison, outcome);
  const bool passed = parsed.noted && comparison.matches();
  if (!passed) {
    ++m_casesDiffering;
    report(line, outcome, expected, comparison.firstDifference());
  }
  // This is an offset within the line; an empty note falls back to where the arrow ends, so
  // noteOffset still points at the place a note belongs.
  const size_t noteStart =
      parsed.noteLength == 0 ? parsed.arrowEnd : static_cast<size_t>(parsed.note - line.text);
  // judged points into expected, a local buffer freed when show returns, so a listener must copy
  // whatever it keeps during addCase.
  const JudgedCase judged{line.number,
                          line.text,
                          parsed.caseLength,
                          passed,
                          parsed.noted ? parsed.note : nullptr,
                          parsed.noteLength,
                          expected.data(),
                          expected.size(),
                          line.fileOffset + noteStart,
                          outcome};
  for (int i = 0; i < m_listeners.count(); ++i) m_listeners[i]->addCase(judged);
  return passed;
}

void CaseJudge::report(const ShownLine& line, const LineOutcome& outcome,
                       const ByteBuffer& expected, size_t difference) {
  const ScriptLine& parsed = line.parsed;
  m_out << m_colours.location;
  writeText(m_out, m_source, Escaping::Message);
  m_out << ':' << line.number << ':' << m_colours.reset << ' ';
  writeText(m_out, line.text, parsed.caseLength, Escaping::Message);
  m_out << "\n  expected: " << m_colours.expected;
  if (parsed.noted) {
    m_out.write(expected.data(), expected.size());
  } else {
    m_out << "(no \"# =>\" note)";
  }
  m_out << m_colours.reset << "\n  actual:   " << m_colours.actual;
  describeOutcome(m_out, outcome);
  m_out << m_colours.reset << '\n';
  if (parsed.noted) {
    // Up to the first difference both lines are the same, so the caret
    // stands under the character or escape that differs, as a terminal lays
    // it out.
    const size_t columns = displayWidth(
        expected.data(), writtenUnitStart(expected.data(), expected.size(), difference));
    m_out << "            ";
    for (size_t i = 0; i < columns; ++i) m_out << ' ';
    m_out << m_colours.caret << '^' << m_colours.reset << '\n';
  }
}

void CaseJudge::endSource(const char* failure) {
  for (int i = 0; i < m_listeners.count(); ++i) m_listeners[i]->endFile(failure);
}
