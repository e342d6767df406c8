/*
 * Escapes text for the console. A 256-entry table built at compile time marks the bytes that need
 * a look. writeText copies the runs between marked bytes whole and decides each marked byte by
 * decoding it, and plainLength uses the same table to measure a leading run. writtenUnitStart
 * walks writeText's output in units of one escape or one character, so a position in written text
 * can be moved back to the start of its unit.
 */
#include "text/text_escape.h"

#include <stdio.h>

#include "text/utf8.h"

namespace {

// Which bytes need a look: those that do not print (controls, DEL and every
// byte from 0x80 up), and in quotes the quote and the backslash too. The bytes
// between them go out in one write. The NUL that ends a text is a control.
constexpr unsigned char kNotPrinting = 1;
constexpr unsigned char kQuoting = 2;
struct LookTable {
  unsigned char bits[256];
  // bits() zero-initialises the array, as a constexpr constructor needs, before the loop fills it.
  constexpr LookTable() : bits() {
    for (int byte = 0; byte < 256; ++byte) {
      bits[byte] = static_cast<unsigned char>((byte < 0x20 || byte >= 0x7F ? kNotPrinting : 0) |
                                              (byte == '"' || byte == '\\' ? kQuoting : 0));
    }
  }
};
constexpr LookTable kLooks;

// The escape of a byte that is no character: \" \\, \t \n \r by name, or \xHH.
size_t byteEscape(unsigned char byte, char* escape) {
  const char named = byte == '\t'   ? 't'
                     : byte == '\n' ? 'n'
                     : byte == '\r' ? 'r'
                     : byte == '"'  ? '"'
                     : byte == '\\' ? '\\'
                                    : '\0';
  if (named != '\0') {
    escape[0] = '\\';
    escape[1] = named;
    return 2;
  }
  // Every other byte becomes \x and two lowercase hex digits, four characters and a NUL within the
  // size of 8 passed here; e.g. byte 0x01 becomes \x01.
  return static_cast<size_t>(snprintf(escape, 8, "\\x%02x", byte));
}

}  // namespace

bool isHidingCharacter(uint32_t c) {
  // c <= 0x9F also holds all of ASCII, so this is only meaningful once ASCII has been handled
  // apart; writeText reaches it only for bytes from 0x80 up.
  return c <= 0x9F || c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF || c == 0xFFFE || c == 0xFFFF;
}

void writeText(TextOutput& out, const char* text, size_t length, Escaping escaping) {
  const bool quoted = escaping == Escaping::Script;
  const unsigned char looks = quoted ? kNotPrinting | kQuoting : kNotPrinting;
  const auto* at = reinterpret_cast<const unsigned char*>(text);
  const auto* end = at + length;
  if (quoted) out << '"';
  while (at < end) {
    const unsigned char* run = at;
    while (at < end && (kLooks.bits[*at] & looks) == 0) ++at;
    out.write(reinterpret_cast<const char*>(run), static_cast<size_t>(at - run));
    if (at == end) break;
    char escape[16];
    uint32_t c = 0;
    // Only bytes from 0x80 up are decoded. An ASCII byte that stopped the run (a control, DEL, or
    // in Script a quote or backslash) goes to byteEscape, so DEL becomes \x7f.
    const size_t size = *at >= 0x80 ? decodeUtf8(at, end, c) : 0;
    if (size > 0 && !isHidingCharacter(c)) {
      out.write(reinterpret_cast<const char*>(at), size);
    } else if (size > 0) {
      out.write(escape, static_cast<size_t>(snprintf(escape, sizeof(escape), "\\u{%X}", c)));
    } else {
      out.write(escape, byteEscape(*at, escape));
    }
    // A byte that starts no valid sequence advances by one, so each byte of invalid UTF-8 gets its
    // own \xHH.
    at += size > 0 ? size : 1;
  }
  if (quoted) out << '"';
}

size_t plainLength(const char* text, bool quoted) {
  const unsigned char looks = quoted ? kNotPrinting | kQuoting : kNotPrinting;
  const auto* at = reinterpret_cast<const unsigned char*>(text);
  const unsigned char* start = at;
  while ((kLooks.bits[*at] & looks) == 0) ++at;
  return static_cast<size_t>(at - start);
}

size_t writtenUnitStart(const char* text, size_t length, size_t at) {
  size_t start = 0;
  while (start < length) {
    size_t end = start + 1;
    if (text[start] == '\\' && end < length) {
      if (text[end] == 'x') {
        // \xHH spans four bytes; an escape cut short at the end is clamped to length below.
        end += 3;
      } else if (text[end] == 'u' && end + 1 < length && text[end + 1] == '{') {
        while (end < length && text[end] != '}') ++end;
        // Steps past the closing brace; if there is none, end passes length and is clamped.
        ++end;
      } else {
        ++end;
      }
    } else {
      while (end < length && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) ++end;
    }
    if (end > length) end = length;
    // at lies in this unit; e.g. in a\x01b, at 3 (the 0) returns 1, where the escape's backslash
    // is.
    if (at < end) return start;
    start = end;
  }
  // An at at or past length gives length.
  return length;
}
