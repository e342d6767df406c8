// A line's outcome on one line, as a script case writes it after "# =>": the
// messages logged, the console's own reason when it refused the line
// (refused "...") or cut it short (aborted "..."), the result, and "failed"
// when execute returned false; "nothing" when there is none of these.
// Strings are quoted in ASCII, so the text is always printable ASCII.
#pragma once

#include "host/run_line.h"
#include "text/text_output.h"

void describeOutcome(TextOutput& out, const LineOutcome& outcome);
