// Tokenising shared by strTok and strTokArray. Both scan the text where it
// lies, by position, and take each token out once, so a whole walk costs
// time in proportion to the text.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "command_frame.h"
#include "command_option.h"
#include "tarray.h"

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

// Space, tab, line feed and carriage return.
constexpr char kDefaultDelimiters[] = " \t\n\r";

// The options of strTok and strTokArray, each with its declared-option index.
enum TokenOption { kDelimsOption, kMatchAllOption };
inline constexpr OptionDescription kTokenOptions[] = {{kDelimsOption, "delims", true},
                                                      {kMatchAllOption, "matchAll", false}};
static_assert(optionsInOrder(kTokenOptions), "each option's index is its place");

// The options of one run: the delimiter set (or string) and the mode. The
// delimiters are read where they stand, in the option's value or the
// default, which stay put for the whole run.
struct TokenOptions {
  const char* delims = kDefaultDelimiters;
  size_t delimsLength = sizeof(kDefaultDelimiters) - 1;
  bool matchAll = false;
};

// Reads the options given, first to last: delims replaces the delimiters,
// matchAll sets the mode, options the commands did not declare are passed
// over. Starts from the default set in character-set mode. An empty delims
// value logs "Empty string argument for -delims option" as an error and
// returns false at once; otherwise returns true.
bool readTokenOptions(const TArray<CommandOption>& options, TokenOptions& tokenOptions);

// The position of the lowest set bit of a mask that is not 0.
inline unsigned lowestBit(uint64_t mask) {
#if defined(_MSC_VER) && !defined(__clang__)
  unsigned long index = 0;
  _BitScanForward64(&index, mask);
  return static_cast<unsigned>(index);
#else
  return static_cast<unsigned>(__builtin_ctzll(mask));
#endif
}

// How many bits of a mask are set.
inline unsigned bitCount(uint64_t mask) {
  mask = mask - ((mask >> 1) & 0x5555555555555555u);
  mask = (mask & 0x3333333333333333u) + ((mask >> 2) & 0x3333333333333333u);
  mask = (mask + (mask >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<unsigned>((mask * 0x0101010101010101u) >> 56);
}

// The 8-bit characters of a delimiter set, compared byte for byte. Texts are
// looked at 16 bytes at a time: on x86-64 a set of up to four bytes is
// compared with SSE2, a larger set byte by byte through a table of all 256.
class DelimiterSet {
 public:
  DelimiterSet(const char* delims, size_t length);

  bool contains(unsigned char byte) const { return m_members[byte] != 0; }
  // A bit for each of the count bytes at text (at most 16) that is in the
  // set, the first byte in the lowest bit.
  unsigned mask(const char* text, size_t count) const {
#if defined(__SSE2__) || defined(_M_X64)
    if (count == 16 && m_distinctCount == 1) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
      return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, m_repeated[0])));
    }
    if (count == 16 && m_distinctCount <= 4) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
      const __m128i hits = _mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi8(block, m_repeated[0]), _mm_cmpeq_epi8(block, m_repeated[1])),
          _mm_or_si128(_mm_cmpeq_epi8(block, m_repeated[2]), _mm_cmpeq_epi8(block, m_repeated[3])));
      return static_cast<unsigned>(_mm_movemask_epi8(hits));
    }
#endif
    unsigned bits = 0;
    for (size_t i = 0; i < count; ++i) {
      bits |= static_cast<unsigned>(m_members[static_cast<unsigned char>(text[i])]) << i;
    }
    return bits;
  }
  // A bit for each of the 64 bytes at text + at, or of those before length
  // when fewer are left; the places past length count as in the set.
  uint64_t chunkMask(const char* text, size_t at, size_t length) const {
    if (length - at >= 64) {
      return mask(text + at, 16) | uint64_t{mask(text + at + 16, 16)} << 16 |
             uint64_t{mask(text + at + 32, 16)} << 32 | uint64_t{mask(text + at + 48, 16)} << 48;
    }
    uint64_t bits = 0;
    for (unsigned shift = 0; shift < 64; shift += 16, at += 16) {
      const size_t count = at >= length ? 0 : length - at < 16 ? length - at : 16;
      bits |= uint64_t{mask(text + at, count) | ((0xFFFFu << count) & 0xFFFFu)} << shift;
    }
    return bits;
  }
  // The first position from from on whose byte is in the set; length when none is.
  size_t find(const char* text, size_t from, size_t length) const;
  // The first position from from on whose byte is not in the set; length when none is.
  size_t skip(const char* text, size_t from, size_t length) const;

 private:
  unsigned char m_members[256];  // 1 for a byte of the set
  unsigned char m_distinct[4];   // the set's bytes, when it has at most four
  int m_distinctCount;           // how many distinct bytes; more than 4 counts as 5
#if defined(__SSE2__) || defined(_M_X64)
  __m128i m_repeated[4];  // each of m_distinct in all 16 bytes
#endif
};

// The next occurrence of a whole delimiter string in a text: its first byte
// is looked for as a set of one, and where it stands the rest is compared
// in place, for strings of up to 16 bytes; a longer string is looked for
// with Knuth-Morris-Pratt, so that any text and string take time in
// proportion to their lengths.
class DelimiterString {
 public:
  // Throws the allocation exception when a long string's table cannot be had.
  DelimiterString(const char* delims, size_t length);
  ~DelimiterString();
  DelimiterString(const DelimiterString&) = delete;
  DelimiterString& operator=(const DelimiterString&) = delete;

  // The first position from from on where the string begins; length when it does not.
  size_t find(const char* text, size_t from, size_t length) const;
  size_t length() const { return m_length; }
  // Whether the string is long enough to be looked for with a table.
  bool isLong() const { return m_border != nullptr; }
  // Whether the string stands at text, given that its first byte does there.
  bool standsAt(const char* text) const {
    for (size_t i = 1; i < m_length; ++i) {
      if (text[i] != m_delims[i]) return false;
    }
    return true;
  }
  // The string's first byte, as a set of one.
  const DelimiterSet& first() const { return m_first; }

 private:
  const char* m_delims;
  size_t m_length;
  DelimiterSet m_first;  // the string's first byte
  size_t* m_border;      // for strings longer than 16 bytes
};

// One token of a text: it spans [start, end), and the text after it (and
// after the delimiters dropped with it) begins at next.
struct TokenSpan {
  size_t start;
  size_t end;
  size_t next;
};

// Character-set mode: the token runs up to the first character of the set;
// the whole run of set characters after it is dropped. The token is empty
// when the text begins with a set character at start.
TokenSpan charSetToken(const char* text, size_t start, size_t length, const DelimiterSet& set);

// Match-all mode: the token runs up to the next whole occurrence of the
// delimiter string, which is dropped; occurrences are neither merged nor
// overlapped. Joining the tokens of a text with the delimiter string gives
// back the text, less its final delimiter string when it ends with one.
TokenSpan matchAllToken(const char* text, size_t start, size_t length,
                        const DelimiterString& string);
