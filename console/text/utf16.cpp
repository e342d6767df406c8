/*
 * Converts between UTF-16 and UTF-8 on top of the UTF-8 codec. decodeBytes pairs bytes into code
 * units in the chosen order, decodeUnits takes units directly, and both pass each unit to unit(),
 * which holds a high surrogate until its partner arrives. An odd byte and a waiting high surrogate
 * persist across calls, so pieces may split anywhere; finish flushes them. encodeUtf16 goes the
 * other way, one character at a time.
 */
#include "text/utf16.h"

#include "text/utf8.h"

namespace {

bool isHigh(uint32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLow(uint32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

void putUnit(uint32_t unit, bool bigEndian, char* out) {
  // Big-endian puts the high byte first; e.g. 0x00E9 gives 00 E9, and little-endian gives E9 00.
  out[bigEndian ? 0 : 1] = static_cast<char>(unit >> 8);
  out[bigEndian ? 1 : 0] = static_cast<char>(unit & 0xFF);
}

}  // namespace

size_t Utf16Decoder::unit(uint16_t value, char* out) {
  size_t written = 0;
  if (m_high != 0) {
    const uint32_t high = m_high;
    m_high = 0;
    // Joins the pair: D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (isLow(value)) return encodeUtf8(0x10000 + ((high - 0xD800) << 10) + (value - 0xDC00), out);
    // A high surrogate not followed by a low one becomes kInvalidUtf16. value is then handled on
    // its own below, so it may start a new pair.
    out[written++] = kInvalidUtf16;
  }
  if (isHigh(value)) {
    m_high = value;
  } else if (isLow(value)) {
    out[written++] = kInvalidUtf16;
  } else {
    written += encodeUtf8(value, out + written);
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
    // first is the earlier byte; e.g. bytes 41 00 give 0x0041 little-endian and 0x4100 big-endian.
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
  // m_high is nonzero only while a high surrogate waits, since every high surrogate is at least
  // 0xD800.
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
    uint32_t character = 0;
    const size_t sequence = decodeUtf8(bytes + at, bytes + length, character);
    if (sequence == 0) {
      // Drops the units already appended for this text, so a failure leaves out as it was.
      out.truncate(before);
      return false;
    }
    at += sequence;
    if (character < 0x10000) {
      putUnit(character, bigEndian, units);
      out.append(units, 2);
    } else {
      // e.g. U+1F600: 0xF600 >> 10 = 0x3D gives D83D, and 0xF600 & 0x3FF = 0x200 gives DE00.
      putUnit(0xD800 + ((character - 0x10000) >> 10), bigEndian, units);
      putUnit(0xDC00 + ((character - 0x10000) & 0x3FF), bigEndian, units + 2);
      out.append(units, 4);
    }
  }
  return true;
}
