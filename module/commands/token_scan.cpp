/*
 * Scans a text for delimiters without the engine: DelimiterSet::find and skip give the first set
 * byte and the end of a run of them, 16 bytes at a time. DelimiterString::find gives the first
 * occurrence of the delimiter string, checking each place of its first byte for strings of up to
 * 16 bytes and using a border table for longer ones. charSetToken and matchAllToken join these
 * into a token span.
 */
#include "token_scan.h"

#include <string.h>

#include "command.h"

namespace {

// Strings of up to this many bytes are compared in place where their first
// byte stands; longer ones get a table.
constexpr size_t kShortDelimiter = 16;

}  // namespace

bool readTokenOptions(const TArray<CommandOption>& options, TokenOptions& tokenOptions) {
  tokenOptions = TokenOptions();
  for (int i = 0; i < options.count(); ++i) {
    const int declared = options[i].getIndex();  // options not declared match neither
    if (declared == kDelimsOption) {
      tokenOptions.delims = options[i].getValue().getStringValue(-1);
      tokenOptions.delimsLength = strlen(tokenOptions.delims);
      if (tokenOptions.delimsLength == 0) {
        Command::logError("Empty string argument for -delims option");
        return false;
      }
    } else if (declared == kMatchAllOption) {
      tokenOptions.matchAll = true;
    }
  }
  return true;
}

DelimiterSet::DelimiterSet(const char* delims, size_t length)
    : m_members(), m_distinct(), m_distinctCount(0) {
  for (size_t i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(delims[i]);
    if (m_members[byte] != 0) continue;
    m_members[byte] = 1;
    if (m_distinctCount < 4) m_distinct[m_distinctCount] = byte;
    if (m_distinctCount < 5) ++m_distinctCount;
  }
  // Unused places repeat the first byte, so that four compares always serve.
  for (int i = m_distinctCount; i < 4; ++i) m_distinct[i] = m_distinct[0];
#if defined(__SSE2__) || defined(_M_X64)
  for (int i = 0; i < 4; ++i) m_repeated[i] = _mm_set1_epi8(static_cast<char>(m_distinct[i]));
#endif
}

size_t DelimiterSet::find(const char* text, size_t from, size_t length) const {
  // With one distinct byte, memchr does the whole search; the from < length test keeps its count
  // above 0.
  if (m_distinctCount == 1 && from < length) {
    const void* found = memchr(text + from, m_distinct[0], length - from);
    return found == nullptr ? length : static_cast<size_t>(static_cast<const char*>(found) - text);
  }
  // lowestBit is called only on a mask that is not 0.
  for (; from < length; from += 16) {
    const unsigned bits = mask(text + from, length - from < 16 ? length - from : 16);
    if (bits != 0) return from + lowestBit(bits);
  }
  return length;
}

size_t DelimiterSet::skip(const char* text, size_t from, size_t length) const {
  for (; from < length; from += 16) {
    const size_t count = length - from < 16 ? length - from : 16;
    // With count 5 and mask 0b00111, outside is 0b11000, so the run ends at from + 3.
    const unsigned outside = ~mask(text + from, count) & ((1u << count) - 1);
    if (outside != 0) return from + lowestBit(outside);
  }
  return length;
}

DelimiterString::DelimiterString(const char* delims, size_t length)
    : m_delims(delims), m_length(length), m_first(delims, 1), m_border(nullptr) {
  if (m_length <= kShortDelimiter) return;
  // m_border[i] is the length of the longest proper prefix of the string's first i + 1 bytes that
  // also ends them: "abab" gives 0, 0, 1, 2.
  m_border = new size_t[m_length]();
  size_t matched = 0;
  for (size_t i = 1; i < m_length; ++i) {
    while (matched > 0 && m_delims[i] != m_delims[matched]) matched = m_border[matched - 1];
    if (m_delims[i] == m_delims[matched]) ++matched;
    m_border[i] = matched;
  }
}

DelimiterString::~DelimiterString() {
  delete[] m_border;
}

size_t DelimiterString::find(const char* text, size_t from, size_t length) const {
  // The second test also keeps length - from from wrapping below 0.
  if (from >= length || m_length > length - from) return length;
  if (m_border == nullptr) {
    // Length 10 and a 3-byte string give starts 8, the last start being 7.
    const size_t starts = length - m_length + 1;  // the places where an occurrence can begin
    // Each candidate place of the first byte below starts is checked with standsAt; the next
    // search begins one place later.
    for (size_t at = from; (at = m_first.find(text, at, starts)) < starts; ++at) {
      if (standsAt(text + at)) return at;
    }
    return length;
  }
  size_t matched = 0;
  for (size_t i = from; i < length; ++i) {
    while (matched > 0 && text[i] != m_delims[matched]) matched = m_border[matched - 1];
    if (text[i] == m_delims[matched]) ++matched;
    if (matched == m_length) return i + 1 - m_length;
  }
  return length;
}

TokenSpan charSetToken(const char* text, size_t start, size_t length, const DelimiterSet& set) {
  const size_t end = set.find(text, start, length);
  // Text "a,,b" with set ",": from 0 the token ends at 1 and the text goes on at 3.
  return TokenSpan{start, end, set.skip(text, end, length)};
}

TokenSpan matchAllToken(const char* text, size_t start, size_t length,
                        const DelimiterString& string) {
  const size_t found = string.find(text, start, length);
  // Without an occurrence the walk goes on at length; "a--b" with "--" gives a token ending at 1
  // and next at 3.
  return TokenSpan{start, found, found < length ? found + string.length() : length};
}
