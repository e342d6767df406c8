// Match-all mode: a delimiter is one whole occurrence of a delimiter string.
// Occurrences are neither merged nor overlapped: after one, the search goes
// on from where it ends.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "bit_scan.h"
#include "delimiter_set.h"
#include "token_span.h"

// A delimiter string. One of up to 16 bytes is looked for by its first byte,
// a set of one, and compared in place where that byte stands; a longer one
// with Knuth-Morris-Pratt, so that any text and string take time in
// proportion to their lengths.
class DelimiterString {
 public:
  // Throws the allocation exception when a long string's table cannot be had.
  DelimiterString(const char* delims, size_t length);
  ~DelimiterString();
  DelimiterString(const DelimiterString&) = delete;
  DelimiterString& operator=(const DelimiterString&) = delete;

  size_t length() const { return m_length; }
  // Whether the string is looked for with its table.
  bool isLong() const { return m_border != nullptr; }
  // The string's first byte, as a set of one.
  const DelimiterSet& first() const { return m_first; }
  // Whether the string stands at text, given that its first byte does there.
  bool standsAt(const char* text) const {
    for (size_t i = 1; i < m_length; ++i) {
      if (text[i] != m_delims[i]) return false;
    }
    return true;
  }
  // A long string: the first position from from on where it begins in the
  // length bytes of text; length when it does not.
  size_t findWithTable(const char* text, size_t from, size_t length) const;

 private:
  const char* m_delims;
  size_t m_length;
  DelimiterSet m_first;  // the string's first byte
  size_t* m_border;      // for strings longer than 16 bytes
};

// The delimiters of one text in match-all mode, for the token engine: each
// occurrence of the string is one, and a token between two of them may be
// empty. A short string's candidates, the places where its first byte
// stands, are read a 64-byte block at a time and compared in place.
class StringDelimiters {
 public:
  static constexpr bool kKeepsEmptyTokens = true;

  // The string and the text outlive this object.
  StringDelimiters(const DelimiterString& string, const char* text, size_t length)
      : m_string(string),
        m_text(text),
        m_length(length),
        m_places(length >= string.length() ? length - string.length() + 1 : 0) {}

  size_t length() const { return m_length; }
  // The first occurrence that begins at or after from.
  DelimiterSpan next(size_t from) const {
    const size_t at =
        m_string.isLong() ? m_string.findWithTable(m_text, from, m_length) : nextCandidate(from);
    return at < m_length ? DelimiterSpan{at, at + m_string.length()}
                         : DelimiterSpan{m_length, m_length};
  }
  // Calls visit(start, end) for each occurrence in the whole text, in order;
  // the places an occurrence covers are passed over.
  template <class Visit>
  void eachDelimiter(Visit visit) const {
    if (m_string.isLong()) {
      for (size_t at = 0; (at = m_string.findWithTable(m_text, at, m_length)) < m_length;) {
        visit(at, at + m_string.length());
        at += m_string.length();
      }
      return;
    }
    size_t free = 0;  // where the last occurrence ended
    for (size_t base = 0; base < m_places; base += 64) {
      for (uint64_t candidates = candidatesAt(base, free); candidates != 0;
           candidates &= candidates - 1) {
        const size_t at = base + lowestBit(candidates);
        if (at < free || !m_string.standsAt(m_text + at)) continue;
        visit(at, at + m_string.length());
        free = at + m_string.length();
      }
    }
  }

 private:
  // The first candidate from from on where the string stands, looking in
  // the blocks from the one that holds from; length when there is none.
  size_t nextCandidate(size_t from) const {
    for (size_t base = from - from % 64; base < m_places; base += 64) {
      for (uint64_t candidates = candidatesAt(base, from); candidates != 0;
           candidates &= candidates - 1) {
        const size_t at = base + lowestBit(candidates);
        if (m_string.standsAt(m_text + at)) return at;
      }
    }
    return m_length;
  }
  // The places in the block at base where the first byte stands, from from
  // on and below m_places.
  uint64_t candidatesAt(size_t base, size_t from) const {
    uint64_t candidates = m_string.first().blockMask(m_text, base, m_places);
    if (m_places - base < 64) candidates &= (uint64_t{1} << (m_places - base)) - 1;
    return bitsFrom(candidates, from > base ? static_cast<unsigned>(from - base) : 0);
  }

  const DelimiterString& m_string;
  const char* m_text;
  size_t m_length;
  size_t m_places;  // where an occurrence can begin: 0 to m_places - 1
};
