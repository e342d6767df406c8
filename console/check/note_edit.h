// Rewriting the notes of script cases, for --check --update: each edit puts
// a new outcome in place of one note, and every other byte stays as it was.
#pragma once

#include <stddef.h>

#include "hstring.h"
#include "tarray.h"
#include "text/byte_buffer.h"

struct NoteEdit {
  size_t offset;  // where the note begins in the text
  size_t length;  // the note's length; 0 for a "# =>" with nothing after it
  HString text;   // the new note; after a blank when the note was empty
};

// text with each edit made, into out. The edits are in the order of their
// offsets and do not overlap.
void applyNoteEdits(const char* text, size_t length, const TArray<NoteEdit>& edits,
                    ByteBuffer& out);
