// Check mode: each line is a script case, run and compared with the outcome
// written beside it after "# =>". A case that differs is reported with its
// place, the expected and the actual outcome, and a caret under the first
// byte where they part. With --update, the note of each case that differs is
// marked for rewriting; a line without a note, or whose own syntax is
// refused, is left alone and said so.
#pragma once

#include "check/case_report.h"
#include "check/note_edit.h"
#include "host/renderer.h"
#include "tarray.h"
#include "text/buffered_writer.h"
#include "text/colour.h"

class CheckRenderer final : public Renderer {
 public:
  CheckRenderer(BufferedWriter& out, const Palette& colours, bool update)
      : m_out(out), m_colours(colours), m_update(update) {}

  // Tells report of every file and case too; it outlives this renderer.
  void addReport(CaseReport* report) { m_reports.add(report); }

  bool readsCases() const override { return true; }
  void beginSource(const char* name, bool isFile) override;
  bool show(const ShownLine& line, const LineOutcome& outcome) override;
  void endSource(const char* failure) override;

  // The source's cases so far: how many ran, how many differ, and for
  // --update the notes to rewrite (in order) and the cases left as they are.
  int casesRun() const { return m_casesRun; }
  int casesDiffering() const { return m_casesDiffering; }
  const TArray<NoteEdit>& edits() const { return m_edits; }
  int casesLeftAlone() const { return m_leftAlone; }

 private:
  void report(const ShownLine& line, const LineOutcome& outcome, size_t difference);

  BufferedWriter& m_out;
  Palette m_colours;
  bool m_update;
  TArray<CaseReport*> m_reports;
  int m_casesRun = 0;
  int m_casesDiffering = 0;
  int m_leftAlone = 0;
  TArray<NoteEdit> m_edits;
};
