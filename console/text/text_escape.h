// How the console writes text: as script strings, which its line syntax
// reads back; as JSON strings (json_text.h); and as message text. Text in any
// language stays readable: a valid UTF-8 sequence of a printable character is
// written as it is. What would not show, or would move or hide other text on
// a terminal, is escaped:
// - a character that is valid but hides text is written \u{X}, its code
//   point in hex: the C1 controls (U+0080 to U+009F), the bidirectional
//   controls (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069), the
//   line and paragraph separators U+2028 and U+2029, U+FEFF, and the
//   non-characters U+FFFE and U+FFFF;
// - a byte that is no character is written \xHH: C0 controls (\t \n \r by
//   name), DEL, and every byte of invalid UTF-8.
// So nothing a string holds reaches a terminal as a control sequence.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "text/text_output.h"

enum class Escaping {
  Message,  // unquoted, as above
  Script,   // in double quotes, as above, with \" and \\ too: the line syntax reads it back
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

// Whether character c is valid but moves or hides text on a terminal.
bool isHidingCharacter(uint32_t c);

// Where the character or escape holding byte at begins, in length bytes that
// writeText wrote: an escape (\xHH, \u{X}, \", \t, ...) is one unit, as a
// character of several bytes is.
size_t writtenUnitStart(const char* text, size_t length, size_t at);
