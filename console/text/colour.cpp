/*
 * Maps the --color word to a ColourChoice, and turns a choice and the destination writer into a
 * Palette. When colour is off the Palette's sequences are all empty strings, so callers can write
 * its fields either way.
 */
#include "text/colour.h"

#include <stdlib.h>
#include <string.h>

bool readColourChoice(const char* text, ColourChoice& choice) {
  if (strcmp(text, "auto") == 0) {
    choice = ColourChoice::Auto;
  } else if (strcmp(text, "always") == 0) {
    choice = ColourChoice::Always;
  } else if (strcmp(text, "never") == 0) {
    choice = ColourChoice::Never;
  } else {
    return false;
  }
  return true;
}

Palette paletteFor(ColourChoice choice, BufferedWriter& out) {
  const char* noColour = getenv("NO_COLOR");
  const bool wanted =
      choice == ColourChoice::Always || (choice == ColourChoice::Auto && out.isTerminal() &&
                                         (noColour == nullptr || noColour[0] == '\0'));
  // Always colours even when out is a file or NO_COLOR is set; a NO_COLOR that is set but empty
  // counts as unset.
  if (!wanted) return Palette();
  out.readColourSequences();
  Palette palette;
  palette.location = "\x1b[1m";
  palette.error = "\x1b[1;31m";
  palette.warning = "\x1b[1;35m";
  palette.expected = "\x1b[32m";
  palette.actual = "\x1b[31m";
  palette.caret = "\x1b[1;31m";
  palette.reset = "\x1b[0m";
  return palette;
}
