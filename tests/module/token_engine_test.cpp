// The token engine against the plain byte loop it stands for: each policy's
// next delimiter from every position around the 16-, 32- and 64-byte blocks
// it reads, and whole splits, for sets of one to six bytes (those from 0x80
// up among them) and delimiter strings short and long.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/token_engine.h"

namespace {

// The next delimiter from from on, a byte at a time.
DelimiterSpan plainNext(const std::string& text, size_t from, const std::string& delims,
                        bool matchAll) {
  // Returns {length, length} when no delimiter follows, so a span starting at the text's end means
  // none was found.
  const size_t length = text.size();
  // In matchAll mode only the whole delimiter string counts; otherwise any one byte of the set
  // starts a delimiter.
  const size_t start = matchAll ? text.find(delims, from) : text.find_first_of(delims, from);
  if (start == std::string::npos) return DelimiterSpan{length, length};
  if (matchAll) return DelimiterSpan{start, start + delims.size()};
  // In set mode a run of set bytes is one delimiter: for "a,;b" with set ",;" searched from 0, the
  // span is {1, 3}.
  const size_t end = text.find_first_not_of(delims, start);
  return DelimiterSpan{start, end == std::string::npos ? length : end};
}

// The tokens of a text as the commands' reference tells them.
std::vector<std::string> plainSplit(const std::string& text, const std::string& delims,
                                    bool matchAll) {
  std::vector<std::string> tokens;
  for (size_t start = 0; start < text.size();) {
    const DelimiterSpan delimiter = plainNext(text, start, delims, matchAll);
    // A nonempty token is always kept. In matchAll mode an empty one before a found delimiter is
    // kept too, so "a::::b" split on "::" gives "a", "", "b".
    if ((matchAll && delimiter.start < text.size()) || delimiter.start > start)
      tokens.push_back(text.substr(start, delimiter.start - start));
    // When no delimiter is found, end is text.size(), which ends the loop.
    start = delimiter.end;
  }
  return tokens;
}

std::vector<std::string> engineSplit(const std::string& text, const std::string& delims,
                                     bool matchAll) {
  std::vector<std::string> tokens;
  // The callback's return value is not used here; only the tokens eachToken reports as start and
  // end offsets are collected.
  withDelimiters(delims.data(), delims.size(), matchAll, text.data(), text.size(),
                 [&](auto& delimiters) {
                   eachToken(delimiters, [&](size_t start, size_t end) {
                     tokens.push_back(text.substr(start, end - start));
                   });
                   return 0;
                 });
  return tokens;
}

TEST(TokenEngineTest, FindsEachDelimiterAndSplitsAsTheByteLoopDoes) {
  const std::vector<std::string> sets = {",",        ",;",      " \t\n\r",
                                         "\x80\xff", "abc\xfe", "a,;:. ",
                                         "::",       "aab",     std::string(20, 'a') + "b"};
  std::vector<size_t> lengths;
  for (size_t length = 0; length <= 140; ++length) {
    // Keeps lengths up to 20 and those within two bytes of a multiple of 16, such as 30 to 34, so
    // the text ends at and around block edges.
    if (length <= 20 || length % 16 <= 2 || length % 16 >= 14) lengths.push_back(length);
  }
  for (const std::string& delims : sets) {
    for (bool matchAll : {false, true}) {
      for (size_t length : lengths) {
        // Steps by one near each end and by seven elsewhere, so delimiters land at varied offsets
        // within a block.
        for (size_t at = 0; at <= length; at += at < 3 || at + 3 > length ? 1 : 7) {
          std::string text(length, 'x');
          // Writes the delimiters at at, cut where the text ends; when at equals length nothing is
          // written.
          text.replace(at, std::min(delims.size(), length - at), delims, 0, length - at);
          // A second delimiter 17 bytes on falls in the next 16-byte block.
          if (at + 17 < length) text[at + 17] = delims[0];
          // A multi-byte delimiter string in matchAll mode gets only its last byte here, a near
          // match at the end.
          if (length > 1) text[length - 1] = delims[delims.size() - 1];
          SCOPED_TRACE(delims + (matchAll ? " matchAll" : "") + " length " +
                       std::to_string(length) + " at " + std::to_string(at));
          ASSERT_EQ(engineSplit(text, delims, matchAll), plainSplit(text, delims, matchAll));
          withDelimiters(delims.data(), delims.size(), matchAll, text.data(), length,
                         [&](auto& delimiters) {
                           // Starts at block edges, at the planted delimiter and just past it, and
                           // at the end, where the span must be {length, length}.
                           for (size_t from : {size_t{0}, size_t{1}, size_t{15}, size_t{16},
                                               size_t{63}, size_t{64}, at, at + 1, length}) {
                             // at + 1 passes the end when at equals length, as do the fixed starts
                             // in short texts.
                             if (from > length) continue;
                             const DelimiterSpan found = delimiters.next(from);
                             const DelimiterSpan plain = plainNext(text, from, delims, matchAll);
                             EXPECT_EQ(found.start, plain.start) << "from " << from;
                             EXPECT_EQ(found.end, plain.end) << "from " << from;
                           }
                           return 0;
                         });
        }
      }
    }
  }
}

}  // namespace
