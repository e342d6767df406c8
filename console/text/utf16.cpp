#include "text/utf16.h"

namespace {

size_t putUtf8(uint32_t c, char* out) {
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
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

bool isHigh(uint32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLow(uint32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The character of the UTF-8 sequence at text[*at], moving *at past it; or
// -1 when the bytes there are no valid sequence.
long nextCharacter(const unsigned char* text, size_t length, size_t* at) {
  const unsigned char lead = text[*at];
  size_t size = 0;
  uint32_t c = 0;
  uint32_t least = 0;
  if (lead < 0x80) {
    ++*at;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2, c = lead & 0x1FU, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3, c = lead & 0x0FU, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4, c = lead & 0x07U, least = 0x10000;
  } else {
    return -1;
  }
  if (length - *at < size) return -1;
  for (size_t i = 1; i < size; ++i) {
    if ((text[*at + i] & 0xC0U) != 0x80U) return -1;
    c = (c << 6) | (text[*at + i] & 0x3FU);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;
  *at += size;
  return static_cast<long>(c);
}

void putUnit(uint32_t unit, bool bigEndian, char* out) {
  out[bigEndian ? 0 : 1] = static_cast<char>(unit >> 8);
  out[bigEndian ? 1 : 0] = static_cast<char>(unit & 0xFF);
}

}  // namespace

size_t Utf16Decoder::unit(uint16_t value, char* out) {
  size_t written = 0;
  if (m_high != 0) {
    const uint32_t high = m_high;
    m_high = 0;
    if (isLow(value)) return putUtf8(0x10000 + ((high - 0xD800) << 10) + (value - 0xDC00), out);
    out[written++] = kInvalidUtf16;
  }
  if (isHigh(value)) {
    m_high = value;
  } else if (isLow(value)) {
    out[written++] = kInvalidUtf16;
  } else {
    written += putUtf8(value, out + written);
  }
  return written;
}

size_t Utf16Decoder::decodeBytes(const unsigned char* bytes, size_t count, char* out) {
  size_t written = 0;
  for (size_t i = 0; i < count; ++i) {
    if (m_oddByte < 0) {
      m_oddByte = bytes[i];
      continue;
    }
    const auto first = static_cast<uint16_t>(m_oddByte);
    m_oddByte = -1;
    const auto value =
        static_cast<uint16_t>(m_bigEndian ? (first << 8) | bytes[i] : (bytes[i] << 8) | first);
    written += unit(value, out + written);
  }
  return written;
}

size_t Utf16Decoder::decodeUnits(const uint16_t* units, size_t count, char* out) {
  size_t written = 0;
  for (size_t i = 0; i < count; ++i) written += unit(units[i], out + written);
  return written;
}

size_t Utf16Decoder::finish(char* out) {
  size_t written = 0;
  if (m_high != 0) out[written++] = kInvalidUtf16;
  if (m_oddByte >= 0) out[written++] = kInvalidUtf16;
  m_high = 0;
  m_oddByte = -1;
  return written;
}

bool encodeUtf16(const char* text, size_t length, bool bigEndian, ByteBuffer& out) {
  const size_t before = out.size();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  char units[4];
  for (size_t at = 0; at < length;) {
    const long c = nextCharacter(bytes, length, &at);
    if (c < 0) {
      out.truncate(before);
      return false;
    }
    const auto character = static_cast<uint32_t>(c);
    if (character < 0x10000) {
      putUnit(character, bigEndian, units);
      out.append(units, 2);
    } else {
      putUnit(0xD800 + ((character - 0x10000) >> 10), bigEndian, units);
      putUnit(0xDC00 + ((character - 0x10000) & 0x3FF), bigEndian, units + 2);
      out.append(units, 4);
    }
  }
  return true;
}
