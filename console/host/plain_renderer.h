// Plain output: each result on standard output as a script writes it, the
// messages on standard error, "FILE:LINE:" before those from a file.
#pragma once

#include "host/renderer.h"
#include "system/owned.h"
#include "text/buffered_writer.h"
#include "text/colour.h"

// Results to out, messages to err, coloured by errColours.
Owned<Renderer> plainRenderer(BufferedWriter& out, BufferedWriter& err, const Palette& errColours);
