// --check --update: the listener that rewrites the notes of the cases that
// differ with what they did, and nothing else of the file. It owns its
// edits: it collects one for each case that differs and has a note it can
// rewrite, says of each other such case why it is left as it is, and at the
// end of the file applies them and replaces the file, then says which notes
// it updated.
#pragma once

#include <stddef.h>

#include "check/case_listener.h"
#include "hstring.h"
#include "script/script_text.h"
#include "tarray.h"
#include "text/byte_buffer.h"
#include "text/colour.h"
#include "text/text_output.h"

struct NoteEdit {
  int line;
  size_t offset;  // where the note begins in the text
  size_t length;  // the note's length; 0 for a "# =>" with nothing after it
  HString text;   // the new note; after a blank when the note was empty
};

class NoteUpdates final : public CaseListener {
 public:
  // The notes of script, the text of the file at path; null path: the edits
  // are only collected and applied, never written. What it says goes to out,
  // why a file cannot be written to err.
  NoteUpdates(const char* path, const ScriptText& script, TextOutput& out, TextOutput& err,
              const Palette& colours)
      : m_path(path), m_script(script), m_out(out), m_err(err), m_colours(colours) {}

  void beginFile(const char* name) override;
  void addCase(const JudgedCase& judged) override;
  // Writes the file with its notes edited, unless reading stopped early.
  void endFile(const char* failure) override;

  // The text with each edit made, into out.
  void apply(ByteBuffer& out) const;
  const TArray<NoteEdit>& edits() const { return m_edits; }
  // How many notes were written to the file; how many cases that differ
  // were left as they are; whether the file could not be written.
  int updated() const { return m_updated; }
  int leftAlone() const { return m_leftAlone; }
  bool failed() const { return m_failed; }

 private:
  const char* m_path;
  const ScriptText& m_script;
  TextOutput& m_out;
  TextOutput& m_err;
  Palette m_colours;
  TArray<NoteEdit> m_edits;
  int m_updated = 0;
  int m_leftAlone = 0;
  bool m_failed = false;
};
