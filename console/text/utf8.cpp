/*
 * Decodes and encodes single UTF-8 characters. decodeUtf8 checks the lead, the length left, each
 * following byte and the range of the result; encodeUtf8 writes whatever value it is given.
 */
#include "text/utf8.h"

size_t decodeUtf8(const unsigned char* at, const unsigned char* end, uint32_t& character) {
  if (at >= end) return 0;
  const size_t length = utf8SequenceLength(*at);
  if (length == 0 || static_cast<size_t>(end - at) < length) return 0;
  if (length == 1) {
    character = *at;
    return 1;
  }
  // The smallest character of each length: a shorter form of one is overlong.
  const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  // The lead keeps 7 - length payload bits: mask 0x1F for two bytes, 0x0F for three, 0x07 for
  // four.
  uint32_t c = *at & (0x7FU >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((at[i] & 0xC0U) != 0x80U) return 0;
    c = (c << 6) | (at[i] & 0x3FU);
  }
  // E0 80 80 passes the lead check but decodes to 0, below 0x800, so it is refused as overlong. ED
  // A0 80 decodes to the surrogate 0xD800, and F4 90 80 80 decodes to 0x110000, past U+10FFFF.
  if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  character = c;
  return length;
}

size_t encodeUtf8(uint32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  // Values from 0x10000 up take four bytes; nothing here checks the range, so the caller keeps
  // character a scalar value.
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}
