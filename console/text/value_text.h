// How the console writes a script value: an integer in decimal, a string
// quoted as the line syntax reads it back, an array as a bracketed list of
// quoted strings; nothing for no value.
#pragma once

#include "text/text_escape.h"
#include "text/text_output.h"
#include "variable.h"

void writeValue(TextOutput& out, const Variable& value);

// "true" or "false".
inline const char* boolText(bool value) {
  return value ? "true" : "false";
}
