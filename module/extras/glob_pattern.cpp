/*
 * Compiles a glob pattern into a flat array of pieces, one per literal byte, ?, set or run of
 * stars, and keeps every set's ranges side by side in one shared range array. Matching then walks
 * the pieces and the text together, backing up only to the most recent star. Both arrays get
 * length + 1 slots because each piece and each range uses at least one pattern byte. Reading stops
 * at the first error, which callers check through error() before matching.
 */
#include "extras/glob_pattern.h"

#include "extras/utf8_text.h"

namespace {

constexpr size_t kNoStar = static_cast<size_t>(-1);

uint32_t folded(uint32_t c) {
  return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// An ASCII letter in its other case; anything else as it is.
uint32_t otherCase(uint32_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  return c;
}

}  // namespace

GlobPattern::GlobPattern(const char* pattern, size_t length, bool noCase, bool characters)
    : m_noCase(noCase),
      m_characters(characters),
      m_pieces(new Piece[length + 1]),
      m_ranges(nullptr) {
  // If this allocation throws, the pieces are freed here, since no destructor runs for a
  // constructor that throws.
  try {
    m_ranges = new Range[length + 1];
  } catch (...) {
    delete[] m_pieces;
    throw;
  }
  for (size_t at = 0; at < length && m_error == nullptr;) {
    const char c = pattern[at];
    if (c == '*') {
      // A run of stars is one star.
      if (m_pieceCount == 0 || m_pieces[m_pieceCount - 1].kind != Kind::Star)
        m_pieces[m_pieceCount++] = Piece{Kind::Star, 0, false, 0, 0};
      ++at;
    } else if (c == '?') {
      m_pieces[m_pieceCount++] = Piece{Kind::Any, 0, false, 0, 0};
      ++at;
    } else if (c == '[') {
      readSet(pattern, length, at);
    } else if (c == '\\' && at + 1 == length) {
      m_error = "Pattern ends with \\";
    } else {
      // A backslash not at the end makes the next byte a literal: "\*" is a Byte piece for *.
      if (c == '\\') ++at;
      m_pieces[m_pieceCount++] =
          Piece{Kind::Byte, static_cast<unsigned char>(pattern[at]), false, 0, 0};
      ++at;
    }
  }
}

GlobPattern::~GlobPattern() {
  delete[] m_pieces;
  delete[] m_ranges;
}

bool GlobPattern::readMember(const char* pattern, size_t length, size_t& at,
                             uint32_t& member) const {
  if (pattern[at] == '\\') {
    if (at + 1 == length) return false;
    ++at;
  }
  size_t size = 1;
  member = static_cast<unsigned char>(pattern[at]);
  if (m_characters) size = utf8Sequence(pattern, at, length, member);
  at += size;
  return true;
}

void GlobPattern::readSet(const char* pattern, size_t length, size_t& at) {
  Piece set{Kind::Set, 0, false, m_rangeCount, 0};
  ++at;
  if (at < length && (pattern[at] == '!' || pattern[at] == '^')) {
    set.negated = true;
    ++at;
  }
  for (bool first = true;; first = false) {
    if (at == length) {
      m_error = "Unclosed [ in pattern";
      return;
    }
    // A ] right after the [ or after the negation is a member: "[]a]" holds ] and a.
    if (pattern[at] == ']' && !first) break;
    uint32_t low = 0;
    if (!readMember(pattern, length, at, low)) {
      m_error = "Pattern ends with \\";
      return;
    }
    uint32_t high = low;
    // A - just before ] is a member, not a range: "[a-]" holds a and -.
    if (at + 1 < length && pattern[at] == '-' && pattern[at + 1] != ']') {
      ++at;
      if (!readMember(pattern, length, at, high)) {
        m_error = "Pattern ends with \\";
        return;
      }
    }
    m_ranges[m_rangeCount++] = Range{low, high};
  }
  ++at;  // the ]
  set.rangeCount = m_rangeCount - set.firstRange;
  m_pieces[m_pieceCount++] = set;
}

bool GlobPattern::setHolds(const Piece& piece, uint32_t member) const {
  for (size_t i = piece.firstRange; i < piece.firstRange + piece.rangeCount; ++i) {
    if (member >= m_ranges[i].low && member <= m_ranges[i].high) return true;
  }
  return false;
}

size_t GlobPattern::step(const char* text, size_t at, size_t length) const {
  uint32_t character = 0;
  return m_characters ? utf8Sequence(text, at, length, character) : 1;
}

bool GlobPattern::matchesOne(const Piece& piece, const char* text, size_t at, size_t length,
                             size_t& size) const {
  size = 1;
  switch (piece.kind) {
    case Kind::Byte: {
      const auto byte = static_cast<unsigned char>(text[at]);
      return m_noCase ? folded(byte) == folded(piece.byte) : byte == piece.byte;
    }
    case Kind::Any:
      size = step(text, at, length);
      return true;
    case Kind::Set: {
      uint32_t member = static_cast<unsigned char>(text[at]);
      if (m_characters) size = utf8Sequence(text, at, length, member);
      // With noCase a member is also tried in its other case: "[a-c]" matches B because b is in
      // range.
      const bool held = setHolds(piece, member) || (m_noCase && setHolds(piece, otherCase(member)));
      return held != piece.negated;
    }
    case Kind::Star:
      break;
  }
  return false;
}

bool GlobPattern::matches(const char* text, size_t length) const {
  size_t piece = 0;
  size_t at = 0;
  size_t star = kNoStar;  // the last star passed, and where its run now ends
  size_t starEnd = 0;
  while (at < length) {
    size_t size = 0;
    if (piece < m_pieceCount && m_pieces[piece].kind == Kind::Star) {
      star = piece++;
      starEnd = at;
    } else if (piece < m_pieceCount && matchesOne(m_pieces[piece], text, at, length, size)) {
      ++piece;
      at += size;
    } else if (star != kNoStar) {
      // The last star takes one step more, and the pieces after it start again.
      piece = star + 1;
      starEnd += step(text, starEnd, length);
      at = starEnd;
    } else {
      return false;
    }
  }
  while (piece < m_pieceCount && m_pieces[piece].kind == Kind::Star) ++piece;
  return piece == m_pieceCount;
}
