// How the console writes text: as script strings, which its line syntax
// reads back; as JSON strings that keep every 8-bit byte; and as message
// text, with every byte that does not print made visible. Text in any
// language stays readable: a valid UTF-8 sequence of a printable character is
// written as it is. Every other byte is written as \xHH (\t \n \r by name):
// invalid UTF-8, C0 and C1 controls, DEL, the bidirectional controls (U+061C,
// U+200E, U+200F, U+202A-U+202E, U+2066-U+2069), the line and paragraph
// separators U+2028 and U+2029, U+FEFF, and the non-characters U+FFFE and
// U+FFFF; for a multi-byte character, each of its bytes.
#pragma once

#include <stddef.h>
#include <string.h>

#include "text/text_output.h"

enum class Escaping {
  Message,      // unquoted, as above
  Script,       // in double quotes, as above, with \" and \\ too
  ScriptAscii,  // as Script, with every byte from 0x80 up as \xHH: ASCII only
  Json,         // in double quotes, with \" \\ and \u00XX below 0x20 and from 0x7F up
};

// Writes length bytes of text as escaping says.
void writeText(TextOutput& out, const char* text, size_t length, Escaping escaping);

inline void writeText(TextOutput& out, const char* text, Escaping escaping) {
  writeText(out, text, strlen(text), escaping);
}

// How many bytes at the start of a NUL-terminated text go out as they are,
// in quotes when quoted: the count up to the NUL or up to the first byte that
// needs a closer look (a control, a quote or backslash, a byte from 0x80 up).
size_t plainLength(const char* text, bool quoted);
