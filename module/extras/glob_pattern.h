// A glob pattern, read once and matched against whole strings:
//   *      any run of bytes, none included
//   ?      one byte (with characters, one character)
//   [...]  one byte (character) of a set: members and ranges such as a-z; a
//          leading ! or ^ negates it; a ] placed first, after either, is a
//          member
//   \      takes the next byte as it is
// Anything else is itself. A match takes at most time in proportion to the
// pattern's length times the string's, whatever the pattern: after a star,
// only the last star's place is tried again, one step further on.
#pragma once

#include <stddef.h>
#include <stdint.h>

class GlobPattern {
 public:
  // Reads the length bytes of pattern. With noCase, ASCII letters match in
  // either case; with characters, ? and sets take one UTF-8 character, and
  // the pattern and the strings it is matched against are valid UTF-8.
  // Throws the allocation exception when there is no room for what it reads.
  GlobPattern(const char* pattern, size_t length, bool noCase, bool characters);
  ~GlobPattern();
  GlobPattern(const GlobPattern&) = delete;
  GlobPattern& operator=(const GlobPattern&) = delete;

  // Why the pattern cannot be read ("Unclosed [ in pattern", "Pattern ends
  // with \"), or null.
  const char* error() const { return m_error; }
  // Whether the whole of the length bytes at text match the pattern.
  bool matches(const char* text, size_t length) const;

 private:
  enum class Kind : unsigned char { Byte, Any, Set, Star };
  struct Piece {
    Kind kind;
    unsigned char byte;  // a Byte's
    bool negated;        // a Set's
    size_t firstRange;   // a Set's ranges, in m_ranges
    size_t rangeCount;
  };
  struct Range {
    uint32_t low;
    uint32_t high;
  };

  // Reads one member of a set at pattern[at], moving at past it; false when
  // the pattern ends there.
  bool readMember(const char* pattern, size_t length, size_t& at, uint32_t& member) const;
  // Reads the set whose [ is at pattern[at], moving at past its ].
  void readSet(const char* pattern, size_t length, size_t& at);
  // Whether piece matches the text at at, and how many bytes it takes.
  bool matchesOne(const Piece& piece, const char* text, size_t at, size_t length,
                  size_t& size) const;
  bool setHolds(const Piece& piece, uint32_t member) const;
  // How many bytes one step of a star takes at at.
  size_t step(const char* text, size_t at, size_t length) const;

  bool m_noCase;
  bool m_characters;
  const char* m_error = nullptr;
  Piece* m_pieces;
  size_t m_pieceCount = 0;
  Range* m_ranges;
  size_t m_rangeCount = 0;
};
