// UTF-16 as Windows writes it (a console's input, a script saved as
// "Unicode"), turned into UTF-8 and back.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "text/byte_buffer.h"

// The byte that stands in decoded text for what was not valid UTF-16 (a lone
// surrogate, an odd byte at the end): UTF-8 never holds it.
constexpr char kInvalidUtf16 = '\xFF';

// Decodes UTF-16 to UTF-8 a piece at a time; a surrogate pair or a code unit
// split between two pieces is joined.
class Utf16Decoder {
 public:
  explicit Utf16Decoder(bool bigEndian = false) : m_bigEndian(bigEndian) {}

  // Decodes count bytes (code units in the decoder's byte order) into out,
  // which has room for 2 * count + 4 bytes; returns the bytes written.
  size_t decodeBytes(const unsigned char* bytes, size_t count, char* out);
  // Decodes count code units into out, which has room for 4 * count + 4
  // bytes; returns the bytes written.
  size_t decodeUnits(const uint16_t* units, size_t count, char* out);
  // At the end of the input: what is still held (an odd byte, a high
  // surrogate without its pair) goes out as kInvalidUtf16.
  size_t finish(char* out);

 private:
  size_t unit(uint16_t value, char* out);

  bool m_bigEndian;
  int m_oddByte = -1;   // the first byte of a code unit whose second is to come
  uint16_t m_high = 0;  // a high surrogate waiting for its low one
};

// Appends text, length bytes of UTF-8, to out as UTF-16 in the given byte
// order; false, with out as it was, when text is not valid UTF-8.
bool encodeUtf16(const char* text, size_t length, bool bigEndian, ByteBuffer& out);
