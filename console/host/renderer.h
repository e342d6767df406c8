// How the console shows what each line did: one renderer per mode. Plain
// output (plain_renderer.h) is a result on standard output and the messages
// on standard error; JSON (json_renderer.h) is one object per line; check
// mode (check/case_judge.h) judges each case's outcome against its note.
#pragma once

#include <stddef.h>

#include "host/run_line.h"
#include "script/script_line.h"
#include "text/buffered_writer.h"

// A line as the console read it, for the renderer that shows it.
struct ShownLine {
  int number;
  const char* text;  // the line as run, after any Markdown prefixes; null once let go
  const ScriptLine& parsed;
  size_t fileOffset;  // where text begins in its file
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Whether lines are read as script cases, with notes.
  virtual bool readsCases() const { return false; }
  // Lines from a new source follow: its name, and whether it is a file, whose
  // messages then begin with "NAME:LINE:".
  virtual void beginSource(const char* name, bool isFile) {
    m_source = name;
    m_fromFile = isFile;
  }
  // Shows what a line did; returns whether it counts as passed.
  virtual bool show(const ShownLine& line, const LineOutcome& outcome) = 0;
  // After the last line of the source; failure says why reading stopped
  // early, or is null.
  virtual void endSource(const char* failure) { (void)failure; }

 protected:
  const char* m_source = "";
  bool m_fromFile = false;
};
