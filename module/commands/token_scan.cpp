#include "token_scan.h"

#include <string.h>

#include "command.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif
#endif

namespace {

// Needles of up to this many bytes are compared in place after memchr finds
// their first byte; longer ones get a table.
constexpr size_t kShortDelimiter = 16;

#if defined(__SSE2__) || defined(_M_X64)
// The position of the lowest set bit of a non-zero mask.
unsigned lowestBit(unsigned mask) {
#if defined(_MSC_VER) && !defined(__clang__)
  unsigned long index = 0;
  _BitScanForward(&index, mask);
  return static_cast<unsigned>(index);
#else
  return static_cast<unsigned>(__builtin_ctz(mask));
#endif
}

// The first position of one of four bytes in [from, length), 16 at a time
// while 16 remain; from itself when fewer remain.
size_t findAmongFour(const char* text, size_t from, size_t length, const unsigned char* bytes) {
  const __m128i first = _mm_set1_epi8(static_cast<char>(bytes[0]));
  const __m128i second = _mm_set1_epi8(static_cast<char>(bytes[1]));
  const __m128i third = _mm_set1_epi8(static_cast<char>(bytes[2]));
  const __m128i fourth = _mm_set1_epi8(static_cast<char>(bytes[3]));
  for (; length - from >= 16; from += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + from));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, first), _mm_cmpeq_epi8(block, second)),
                     _mm_or_si128(_mm_cmpeq_epi8(block, third), _mm_cmpeq_epi8(block, fourth)));
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
    if (mask != 0) return from + lowestBit(mask);
  }
  return from;
}
#endif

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
}

size_t DelimiterSet::find(const char* text, size_t from, size_t length) const {
  if (from >= length) return length;
  if (m_distinctCount == 1) {
    const void* found = memchr(text + from, m_distinct[0], length - from);
    return found == nullptr ? length : static_cast<size_t>(static_cast<const char*>(found) - text);
  }
#if defined(__SSE2__) || defined(_M_X64)
  if (m_distinctCount <= 4) from = findAmongFour(text, from, length, m_distinct);
#endif
  while (from < length && !contains(static_cast<unsigned char>(text[from]))) ++from;
  return from;
}

size_t DelimiterSet::skip(const char* text, size_t from, size_t length) const {
  while (from < length && contains(static_cast<unsigned char>(text[from]))) ++from;
  return from;
}

DelimiterString::DelimiterString(const char* delims, size_t length)
    : m_delims(delims), m_length(length), m_border(nullptr) {
  if (m_length <= kShortDelimiter) return;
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
  if (from >= length || m_length > length - from) return length;
  if (m_border == nullptr) {
    const char* last = text + (length - m_length);  // the last place an occurrence can begin
    for (const char* at = text + from; at <= last; ++at) {
      at = static_cast<const char*>(memchr(at, m_delims[0], static_cast<size_t>(last - at) + 1));
      if (at == nullptr) return length;
      if (memcmp(at + 1, m_delims + 1, m_length - 1) == 0) return static_cast<size_t>(at - text);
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
  return TokenSpan{start, end, set.skip(text, end, length)};
}

TokenSpan matchAllToken(const char* text, size_t start, size_t length,
                        const DelimiterString& string) {
  const size_t found = string.find(text, start, length);
  return TokenSpan{start, found, found < length ? found + string.length() : length};
}
