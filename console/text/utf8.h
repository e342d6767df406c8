// UTF-8, read and written one character at a time: the one decoder that the
// console's escaping, its UTF-16 conversion and its prompt share.
#pragma once

#include <stddef.h>
#include <stdint.h>

// How many bytes a sequence whose first byte is lead holds: 1 to 4, or 0 for
// a byte that begins none (a following byte, C0, C1, F5 to FF).
inline size_t utf8SequenceLength(unsigned char lead) {
  return lead < 0x80                    ? 1
         : lead >= 0xC2 && lead <= 0xDF ? 2
         : lead >= 0xE0 && lead <= 0xEF ? 3
         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                        : 0;
}

// The character whose UTF-8 sequence begins at at, with end the end of the
// text: returns the sequence's length and sets character; returns 0 when the
// bytes there are no valid sequence (cut short at end, overlong, a
// surrogate, beyond U+10FFFF). Never reads at or past end.
size_t decodeUtf8(const unsigned char* at, const unsigned char* end, uint32_t& character);

// Writes character (a Unicode scalar value) as UTF-8 into out, which has
// room for 4 bytes; returns how many it wrote.
size_t encodeUtf8(uint32_t character, char* out);
