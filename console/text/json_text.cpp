/*
 * Writes host strings as JSON. isValidUtf8 runs decodeUtf8 across the text, writeJsonString copies
 * plain ASCII runs in one write and escapes or passes each other character, and writeJsonBase64
 * encodes raw bytes. writeJsonMember combines them and adds a base64 member only when the text is
 * not valid UTF-8.
 */
#include "text/json_text.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "text/text_escape.h"
#include "text/utf8.h"

bool isValidUtf8(const char* text, size_t length) {
  const auto* at = reinterpret_cast<const unsigned char*>(text);
  const auto* end = at + length;
  for (uint32_t c = 0; at < end;) {
    const size_t size = decodeUtf8(at, end, c);
    if (size == 0) return false;
    at += size;
  }
  return true;
}

void writeJsonString(TextOutput& out, const char* text, size_t length) {
  const auto* at = reinterpret_cast<const unsigned char*>(text);
  const auto* end = at + length;
  out << '"';
  while (at < end) {
    const unsigned char* run = at;
    while (at < end && *at >= 0x20 && *at < 0x7F && *at != '"' && *at != '\\') ++at;
    out.write(reinterpret_cast<const char*>(run), static_cast<size_t>(at - run));
    if (at == end) break;
    uint32_t c = 0;
    const size_t size = decodeUtf8(at, end, c);
    char escape[8];
    if (size == 0) {
      out << "\\ufffd";  // a byte that is no character
    } else if (c == '"' || c == '\\') {
      out << '\\' << static_cast<char>(c);
    } else if (c == '\n' || c == '\t' || c == '\r') {
      out << (c == '\n' ? "\\n" : c == '\t' ? "\\t" : "\\r");
    } else if (c == 0x7F || isHidingCharacter(c)) {
      out.write(escape, static_cast<size_t>(snprintf(escape, sizeof(escape), "\\u%04x", c)));
    } else {
      out.write(reinterpret_cast<const char*>(at), size);
    }
    at += size > 0 ? size : 1;
  }
  out << '"';
}

void writeJsonBase64(TextOutput& out, const char* bytes, size_t length) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const auto* at = reinterpret_cast<const unsigned char*>(bytes);
  out << '"';
  for (size_t i = 0; i < length; i += 3) {
    const size_t left = length - i;
    // Bytes past the end read as zero; e.g. a last lone byte 'M' (0x4D) gives group 0x4D0000 and
    // the quad TQ==.
    const uint32_t group = (uint32_t{at[i]} << 16) | (left > 1 ? uint32_t{at[i + 1]} << 8 : 0) |
                           (left > 2 ? at[i + 2] : 0);
    const char quad[4] = {kDigits[group >> 18], kDigits[(group >> 12) & 63],
                          left > 1 ? kDigits[(group >> 6) & 63] : '=',
                          left > 2 ? kDigits[group & 63] : '='};
    out.write(quad, 4);
  }
  out << '"';
}

void writeJsonMember(TextOutput& out, const char* key, const char* text) {
  const size_t length = strlen(text);
  out << '"' << key << "\": ";
  writeJsonString(out, text, length);
  if (isValidUtf8(text, length)) return;
  out << ", \"" << key << "_bytes\": ";
  writeJsonBase64(out, text, length);
}
