/*
 * Copies text into out, putting each edit's text in place of its note span.
 */
#include "check/note_edit.h"

void applyNoteEdits(const char* text, size_t length, const TArray<NoteEdit>& edits,
                    ByteBuffer& out) {
  size_t copied = 0;
  for (int i = 0; i < edits.count(); ++i) {
    const NoteEdit& edit = edits[i];
    out.append(text + copied, edit.offset - copied);
    // Example: "x # =>" with offset 6, length 0 and text "3" gives "x # => 3".
    if (edit.length == 0) out.append(' ');
    out.append(edit.text.GetStr(), static_cast<size_t>(edit.text.GetLength()));
    copied = edit.offset + edit.length;
  }
  out.append(text + copied, length - copied);
}
