// The console's width table against the C library's wcwidth, which made it,
// over every Unicode scalar value: a table that drifts from the library it
// claims to follow puts carets under the wrong character.
#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>

#include "text/display_width.h"

namespace {

TEST(DisplayWidthTest, EveryCharacterCountsAsWcwidthCountsIt) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (uint32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const int columns = wcwidth(static_cast<wchar_t>(c));
    ASSERT_EQ(characterWidth(c), columns == 0 || columns == 2 ? columns : 1) << std::hex << c;
  }
  // A byte that is no character counts one; so does each escape's byte.
  EXPECT_EQ(displayWidth("a\xff\xe6\x97\xa5\xcc\x81\\x01", 11), 8u);
}

}  // namespace
