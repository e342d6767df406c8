// UTF-8 to UTF-16 and back: every character comes back whole, even fed a
// byte at a time, and bytes that are no UTF-8 character are never written
// as one.
#include "text/utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string decodedByteByByte(const std::string& bytes, bool bigEndian) {
  Utf16Decoder decoder(bigEndian);
  std::string text;
  char out[8];
  for (unsigned char byte : bytes) text.append(out, decoder.decodeBytes(&byte, 1, out));
  return text.append(out, decoder.finish(out));
}

TEST(Utf16Test, EveryKindOfCharacterGoesBothWays) {
  const std::string text =
      "\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf";
  for (bool bigEndian : {false, true}) {
    ByteBuffer utf16;
    ASSERT_TRUE(encodeUtf16(text.data(), text.size(), bigEndian, utf16));
    const std::string bytes(utf16.data(), utf16.size());
    EXPECT_EQ(bytes.substr(10, 4),
              std::string(bigEndian ? "\xD8\x00\xDC\x00" : "\x00\xD8\x00\xDC", 4));
    EXPECT_EQ(decodedByteByByte(bytes, bigEndian), text);
  }
  // The console window hands over units, a pair possibly split between reads.
  ByteBuffer utf16;
  ASSERT_TRUE(encodeUtf16(text.data(), text.size(), false, utf16));
  std::vector<uint16_t> units(utf16.size() / 2);
  for (size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<uint16_t>(static_cast<unsigned char>(utf16.data()[2 * i]) |
                                     static_cast<unsigned char>(utf16.data()[2 * i + 1]) << 8);
  Utf16Decoder decoder(false);
  char out[64];
  std::string decoded(out, decoder.decodeUnits(units.data(), 6, out));
  decoded.append(out, decoder.decodeUnits(units.data() + 6, units.size() - 6, out));
  EXPECT_EQ(decoded.append(out, decoder.finish(out)), text);
}

TEST(Utf16Test, WhatIsNotUtf8IsRefusedWhole) {
  for (const char* bad :
       {"\x80", "\xc1\xbf", "\xc1\xbf\xbf\xbf", "\xe0\x9f\xbf", "\xed\xa0\x80", "\xf0\x8f\xbf\xbf",
        "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "\xe6\x97", "\xe6(\xa5", "\xff"}) {
    ByteBuffer out;
    out.append("ab", 2);
    EXPECT_FALSE(encodeUtf16(bad, strlen(bad), false, out)) << bad;
    EXPECT_EQ(std::string(out.data(), out.size()), "ab");
  }
}

}  // namespace
