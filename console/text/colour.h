// Colour in what the console writes for a person: set by --color=auto,
// always or never. With auto, text gets colour only when it goes to a
// terminal and NO_COLOR is not set. On Windows the console is asked to read
// the colour sequences.
#pragma once

#include "text/buffered_writer.h"

enum class ColourChoice { Auto, Always, Never };

// The sequences that colour one output; all empty when it gets no colour.
struct Palette {
  const char* location = "";  // FILE:LINE:, and a case that differs
  const char* error = "";
  const char* warning = "";
  const char* expected = "";
  const char* actual = "";
  const char* caret = "";
  const char* reset = "";
};

// Reads "auto", "always" or "never"; false for anything else.
bool readColourChoice(const char* text, ColourChoice& choice);

// The palette for what goes to out.
Palette paletteFor(ColourChoice choice, BufferedWriter& out);
