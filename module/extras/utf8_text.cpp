/*
 * Decodes and validates UTF-8, with an eight-byte ASCII shortcut for validation. Counting and
 * skipping assume the text is already valid.
 */
#include "extras/utf8_text.h"

#include <string.h>

#include "command.h"

namespace {

// Whether the eight bytes at text are all ASCII.
bool allAscii(const char* text) {
  uint64_t word = 0;
  // memcpy reads eight bytes at any alignment, and the mask keeps only each byte's top bit.
  memcpy(&word, text, sizeof(word));
  return (word & 0x8080808080808080u) == 0;
}

}  // namespace

size_t utf8Sequence(const char* text, size_t at, size_t length, uint32_t& character) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text) + at;
  const unsigned char lead = bytes[0];
  if (lead < 0x80) {
    character = lead;
    return 1;
  }
  const size_t size = lead >= 0xC2 && lead <= 0xDF   ? 2
                      : lead >= 0xE0 && lead <= 0xEF ? 3
                      : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                     : 0;
  // C0, C1 and F5 to FF never lead a valid sequence, and a sequence cut off by length fails too.
  if (size == 0 || length - at < size) return 0;
  // Keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. Example: C3
  // A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
  uint32_t c = lead & (0x7FU >> size);
  for (size_t i = 1; i < size; ++i) {
    if ((bytes[i] & 0xC0U) != 0x80U) return 0;
    c = (c << 6) | (bytes[i] & 0x3FU);
  }
  const uint32_t least = size == 2 ? 0x80 : size == 3 ? 0x800 : 0x10000;
  // Rejects overlong forms such as E0 80 80, which decodes to 0, below 0x800.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  character = c;
  return size;
}

size_t firstInvalidByte(const char* text, size_t length) {
  for (size_t at = 0; at < length;) {
    if (length - at >= 8 && allAscii(text + at)) {
      at += 8;
      continue;
    }
    uint32_t character = 0;
    const size_t size = utf8Sequence(text, at, length, character);
    if (size == 0) return at;
    at += size;
  }
  return length;
}

bool requireUtf8(const char* text, size_t length) {
  const size_t bad = firstInvalidByte(text, length);
  if (bad == length) return true;
  Command::logError("Invalid UTF-8 at byte %d", static_cast<int>(bad));
  return false;
}

size_t characterCount(const char* text, size_t length) {
  size_t count = 0;
  for (size_t at = 0; at < length; ++at) {
    // Every byte but a following one begins a character.
    count += (static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U ? 1 : 0;
  }
  return count;
}

size_t skipCharacters(const char* text, size_t from, size_t length, size_t count) {
  size_t at = from;
  // Each step moves past one lead byte and its continuation bytes.
  for (; at < length && count > 0; --count) {
    do {
      ++at;
    } while (at < length && (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U);
  }
  return at;
}
