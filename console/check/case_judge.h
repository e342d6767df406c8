// Check mode's renderer: each line is a script case, run and judged against
// the outcome written beside it after "# =>". A case that differs is
// reported with its place, the expected and the actual outcome, and a caret
// under the first byte where they part; then every listener hears of the
// case, whether it passed or not.
#pragma once

#include "check/case_listener.h"
#include "host/renderer.h"
#include "tarray.h"
#include "text/buffered_writer.h"
#include "text/byte_buffer.h"
#include "text/colour.h"

class CaseJudge final : public Renderer {
 public:
  CaseJudge(BufferedWriter& out, const Palette& colours) : m_out(out), m_colours(colours) {}

  // Tells listener of every file and case too; it outlives this judge.
  void addListener(CaseListener* listener) { m_listeners.add(listener); }

  bool readsCases() const override { return true; }
  void beginSource(const char* name, bool isFile) override;
  bool show(const ShownLine& line, const LineOutcome& outcome) override;
  void endSource(const char* failure) override;

  // The source's cases so far: how many ran, and how many differ.
  int casesRun() const { return m_casesRun; }
  int casesDiffering() const { return m_casesDiffering; }

 private:
  void report(const ShownLine& line, const LineOutcome& outcome, const ByteBuffer& expected,
              size_t difference);

  BufferedWriter& m_out;
  Palette m_colours;
  TArray<CaseListener*> m_listeners;
  int m_casesRun = 0;
  int m_casesDiffering = 0;
};
