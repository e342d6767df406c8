/*
 * Collects one edit per differing case that has a rewritable note. At the end of the file, applies
 * the edits and replaces the file.
 */
#include "check/note_updates.h"

#include "check/outcome_text.h"
#include "system/file_replacement.h"
#include "text/console_error.h"
#include "text/memory_output.h"
#include "text/text_escape.h"

void NoteUpdates::beginFile(const char* /*name*/) {
  m_edits.removeAll();
  m_updated = 0;
  m_leftAlone = 0;
  m_failed = false;
}

void NoteUpdates::addCase(const JudgedCase& judged) {
  if (judged.passed) return;
  // With no note, or a line whose syntax was refused, there is nothing to rewrite, so the case is
  // counted and reported instead.
  if (judged.note == nullptr || judged.outcome.status == LineStatus::Unreadable) {
    ++m_leftAlone;
    m_out << "  left as it is: "
          << (judged.note != nullptr ? "the line's own syntax is refused"
                                     : "it has no \"# =>\" note")
          << '\n';
    return;
  }
  NoteEdit edit;
  edit.line = judged.line;
  edit.offset = judged.noteOffset;
  edit.length = judged.noteLength;
  ByteBuffer described;
  {
    MemoryOutput out(described);
    describeOutcome(out, judged.outcome);
  }
  edit.text = described.data();
  // Edits are added in the order cases arrive, and apply relies on them being in offset order.
  m_edits.add(static_cast<NoteEdit&&>(edit));
}

void NoteUpdates::apply(ByteBuffer& out) const {
  const char* text = m_script.text.data();
  size_t copied = 0;
  for (int i = 0; i < m_edits.count(); ++i) {
    const NoteEdit& edit = m_edits[i];
    out.append(text + copied, edit.offset - copied);
    if (edit.length == 0) out.append(' ');
    out.append(edit.text.GetStr(), static_cast<size_t>(edit.text.GetLength()));
    copied = edit.offset + edit.length;
  }
  out.append(text + copied, m_script.text.size() - copied);
}

void NoteUpdates::endFile(const char* failure) {
  // Nothing is written when reading stopped, when there is no path, or when no note differs.
  if (failure != nullptr || m_path == nullptr || m_edits.count() == 0) return;
  ByteBuffer text;
  apply(text);
  ByteBuffer bytes;
  HString reason;
  const bool encoded = encodeScriptText(m_script, text, bytes);
  if (!encoded) reason = "it holds text that is not valid UTF-16";
  // Reason comes from the encoder check above or is filled in by rewriteFile; m_updated stays 0 on
  // failure.
  if (!encoded || !rewriteFile(m_path, bytes.data(), bytes.size(), reason)) {
    m_failed = true;
    reportError(m_err, "cannot update", m_path, reason);
    return;
  }
  m_updated = m_edits.count();
  for (int i = 0; i < m_edits.count(); ++i) {
    m_out << m_colours.location;
    writeText(m_out, m_path, Escaping::Message);
    m_out << ':' << m_edits[i].line << ':' << m_colours.reset << " note updated\n";
  }
}
