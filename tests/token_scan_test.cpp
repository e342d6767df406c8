// The delimiter scan against the plain byte loop it stands for: every
// position of a delimiter around the 16-byte blocks the scan reads at once,
// sets of one to six bytes (those from 0x80 up among them), and delimiter
// strings short and long.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/token_scan.h"

namespace {

size_t plainFind(const std::string& text, size_t from, const std::string& set) {
  while (from < text.size() && set.find(text[from]) == std::string::npos) ++from;
  return from;
}

TEST(TokenScanTest, FindsTheFirstDelimiterAsTheByteLoopDoes) {
  const std::vector<std::string> sets = {",",       ",;",     " \t\n\r", "\x80\xff",
                                         "abc\xfe", "a,;:. ", "\xff"};
  for (const std::string& set : sets) {
    const DelimiterSet delimiters(set.data(), set.size());
    for (size_t length = 0; length <= 70; ++length) {
      for (size_t at = 0; at <= length; ++at) {
        std::string text(length, 'x');
        if (at < length) text[at] = set[at % set.size()];
        if (at + 17 < length) text[at + 17] = set[0];
        for (size_t from : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, at}) {
          if (from > length) continue;
          SCOPED_TRACE(set + " length " + std::to_string(length) + " at " + std::to_string(at) +
                       " from " + std::to_string(from));
          ASSERT_EQ(delimiters.find(text.data(), from, length), plainFind(text, from, set));
        }
      }
    }
  }
}

TEST(TokenScanTest, SplitsAsTheDelimitersSay) {
  struct Case {
    std::string text;
    std::string delims;
    bool matchAll;
    std::vector<std::string> tokens;  // each token and, after '|', where the text goes on
  };
  const Case cases[] = {
      {",,a,,b,", ",", false, {"|2", "a|5", "b|7"}},
      {"a::b:::c::", "::", true, {"a|3", "b|6", ":c|10"}},
      {std::string(40, 'a') + "b" + std::string(40, 'a') + "ab",
       std::string(39, 'a') + "b",
       true,
       {"a|41", "aa|83"}},
      {"aaaaaaaaaaaaaaaaaaab", "aaaaaaaaaaaaaaaaaaaab", true, {"aaaaaaaaaaaaaaaaaaab|20"}},
      {"x\xff\xfey", "\xfe\xff", false, {"x|3", "y|4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DelimiterSet set(c.delims.data(), c.delims.size());
    const DelimiterString string(c.delims.data(), c.delims.size());
    std::vector<std::string> tokens;
    for (size_t start = 0; start < c.text.size();) {
      const TokenSpan span = c.matchAll ? matchAllToken(c.text.data(), start, c.text.size(), string)
                                        : charSetToken(c.text.data(), start, c.text.size(), set);
      tokens.push_back(c.text.substr(span.start, span.end - span.start) + "|" +
                       std::to_string(span.next));
      start = span.next;
    }
    EXPECT_EQ(tokens, c.tokens);
  }
}

}  // namespace
