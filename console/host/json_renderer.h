// JSON output: one object per line run, with its command, outcome, value and
// the messages it logged.
#pragma once

#include "host/renderer.h"
#include "system/owned.h"
#include "text/buffered_writer.h"

// One JSON object per line, to out.
Owned<Renderer> jsonRenderer(BufferedWriter& out);
