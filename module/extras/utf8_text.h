// Text as characters, for the commands' -utf8 mode: valid UTF-8 only (no
// overlong form, no surrogate, nothing above U+10FFFF), read one character
// at a time.
#pragma once

#include <stddef.h>
#include <stdint.h>

// The length of the valid UTF-8 sequence at text[at] (at below length), and
// its character; 0 when the bytes there are no valid sequence.
size_t utf8Sequence(const char* text, size_t at, size_t length, uint32_t& character);

// Where the first byte of text's first bad sequence is; length when text is
// all valid UTF-8.
size_t firstInvalidByte(const char* text, size_t length);

// Logs "Invalid UTF-8 at byte N" as an error and returns false when text is
// not valid UTF-8; returns true otherwise.
bool requireUtf8(const char* text, size_t length);

// How many characters the valid UTF-8 text holds.
size_t characterCount(const char* text, size_t length);

// Where the character after count characters from from begins in the valid
// UTF-8 text; length when fewer are left.
size_t skipCharacters(const char* text, size_t from, size_t length, size_t count);

// Where the character that ends just before end begins, in valid UTF-8 text.
inline size_t previousCharacter(const char* text, size_t end) {
  do {
    --end;
  } while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U);
  return end;
}
