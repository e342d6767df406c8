// A line's outcome on one line, as a script case writes it after "# =>": the
// messages logged, the console's own reason when it refused the line
// (refused "...") or cut it short (aborted "..."), the result, and "failed"
// when execute returned false; "nothing" when there is none of these.
// Strings are quoted as plain output quotes them, so the text is readable in
// any language and holds no control sequence.
#pragma once

#include "host/run_line.h"
#include "text/text_output.h"

void describeOutcome(TextOutput& out, const LineOutcome& outcome);

// A note as the outcome it names, written as describeOutcome writes one, so
// that a note compares by value, not by spelling: its words read with the
// line syntax, strings and arrays by what they hold, an integer in decimal,
// one blank between words. A note the line syntax cannot read is written as
// a message shows it.
void writeNoteAsOutcome(TextOutput& out, const char* note, size_t length);
