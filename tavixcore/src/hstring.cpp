/*
 * Implements the out-of-line HString operations over its 12 storage bytes. Whether those bytes
 * hold the text or a heap pointer and capacity is decided from m_length alone, so the paths that
 * switch storage set m_length last, and copy or allocate before they free. Assignment, appends and
 * buffer writes go through assign, prepare and release. Find and Replace use Searcher, which scans
 * short needles with memchr and long ones with a Knuth-Morris-Pratt table built per call. Replace
 * counts its matches before it builds the result in a separate string, which is moved in at the
 * end.
 */
#include "hstring.h"

#include <limits.h>
#include <stdarg.h>
#include <string.h>

#include "format_text.h"
#include "out_of_memory.h"

namespace {

// Stands in for a null text, so comparisons and searches always read a terminated string.
const char kEmptyText[] = "";

size_t textLength(const char* text) {
  return text == nullptr ? 0 : strlen(text);
}

// Finds one needle in texts in time linear in text and needle. Needles of up
// to kShortNeedle bytes are compared in place after a memchr for their first
// byte (at most kShortNeedle comparisons per text byte, and no table to
// build); longer ones use Knuth-Morris-Pratt.
class Searcher {
 public:
  static constexpr size_t kShortNeedle = 16;

  // The table is built only for needles over 16 bytes. m_border[i] is the length of the longest
  // proper prefix of needle[0..i] that is also its suffix; for "abcabd" it is 0,0,0,1,2,0.
  Searcher(const char* needle, size_t length)
      : m_needle(needle), m_length(length), m_border(nullptr) {
    if (m_length <= kShortNeedle) return;
    m_border = new size_t[m_length]();
    size_t k = 0;
    for (size_t i = 1; i < m_length; ++i) {
      while (k > 0 && m_needle[i] != m_needle[k]) k = m_border[k - 1];
      if (m_needle[i] == m_needle[k]) ++k;
      m_border[i] = k;
    }
  }

  // First match at or after from, or npos. from must be <= textLength.
  size_t firstMatchIn(const char* text, size_t textLength, size_t from) const {
    // An empty needle matches at from itself, which is how Find reports an empty sub at its start.
    if (m_length == 0) return from;
    // from is at most textLength, so the subtraction cannot wrap.
    if (m_length > textLength - from) return npos;
    if (m_length <= kShortNeedle) {
      const char* last = text + (textLength - m_length);  // the last possible start
      for (const char* at = text + from; at <= last; ++at) {
        // memchr looks only up to last, so the in-place compare never reads past the text; after a
        // failed compare, the loop's ++at resumes one byte past the candidate.
        at = static_cast<const char*>(memchr(at, m_needle[0], static_cast<size_t>(last - at) + 1));
        if (at == nullptr) return npos;
        size_t matched = 1;  // the first byte, found by memchr; the rest compared here
        while (matched < m_length && at[matched] == m_needle[matched]) ++matched;
        if (matched == m_length) return static_cast<size_t>(at - text);
      }
      return npos;
    }
    size_t matched = 0;
    for (size_t i = from; i < textLength; ++i) {
      while (matched > 0 && text[i] != m_needle[matched]) matched = m_border[matched - 1];
      if (text[i] == m_needle[matched]) ++matched;
      // i holds the needle's last byte, so the match began m_length - 1 bytes earlier.
      if (matched == m_length) return i + 1 - m_length;
    }
    return npos;
  }

  ~Searcher() { delete[] m_border; }
  Searcher(const Searcher&) = delete;
  Searcher& operator=(const Searcher&) = delete;

  static constexpr size_t npos = static_cast<size_t>(-1);

 private:
  const char* m_needle;
  size_t m_length;
  size_t* m_border;  // Knuth-Morris-Pratt table, for long needles only
};

// Each byte with A-Z folded to a-z, looked up rather than tested.
struct FoldTable {
  unsigned char folded[256];
  constexpr FoldTable() : folded() {
    for (int c = 0; c < 256; ++c)
      folded[c] = static_cast<unsigned char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
  }
};
constexpr FoldTable kFold;

int foldAscii(unsigned char c) {
  return kFold.folded[c];
}

template <class Fold>
int compareTexts(const char* left, const char* right, Fold fold) {
  const auto* a = reinterpret_cast<const unsigned char*>(left);
  const auto* b = reinterpret_cast<const unsigned char*>(right == nullptr ? kEmptyText : right);
  // The loop stops at the first difference or at left's NUL. Folding never maps a nonzero byte to
  // 0, so a zero difference there means right ended too. "ab" against "abc" gives 0 - 'c' = -99.
  for (;; ++a, ++b) {
    const int difference = fold(*a) - fold(*b);
    if (difference != 0 || *a == 0) return difference;
  }
}

}  // namespace

HString::HString(const char* text) : HString() {
  *this = text;
}

HString::HString(const HString& other) : HString() {
  assign(other.GetStr(), static_cast<size_t>(other.m_length));
}

int HString::heapCapacity() const {
  int capacity;
  // The capacity lives in bytes 8-11, after the pointer; memcpy reads it without treating the char
  // array as an int.
  memcpy(&capacity, m_storage + sizeof(char*), sizeof(capacity));
  return capacity;
}

void HString::setHeap(char* text, int capacity) {
  *reinterpret_cast<char**>(m_storage) = text;
  memcpy(m_storage + sizeof(char*), &capacity, sizeof(capacity));
}

char* HString::characters() {
  return isInline() ? m_storage : heapText();
}

// Zeroing m_length makes isInline true, so the emptied string reads m_storage from here on.
void HString::release() {
  if (!isInline()) delete[] heapText();
  m_length = 0;
  m_storage[0] = '\0';
}

char* HString::prepare(size_t length) {
  if (length > static_cast<size_t>(INT_MAX) - 1) throw OutOfMemory();
  if (length <= kInlineLength) {
    release();
  } else if (isInline() || static_cast<size_t>(heapCapacity()) < length) {
    char* text = new char[length + 2];
    release();
    setHeap(text, static_cast<int>(length));
  }
  // m_length is set last because isInline, and so characters(), judges the storage by it.
  m_length = static_cast<int>(length);
  return characters();
}

void HString::assign(const char* text, size_t length) {
  // text may lie inside this string: it is copied before anything is freed.
  if (length > static_cast<size_t>(INT_MAX) - 1) throw OutOfMemory();
  if (text == nullptr) text = kEmptyText;
  if (length <= kInlineLength) {
    if (isInline()) {
      // A short text is copied byte by byte: cheaper than a library call,
      // and safe when it lies inside this string (it never starts before it).
      for (size_t i = 0; i < length; ++i) m_storage[i] = text[i];
    } else {
      // The pointer is saved first because copying into m_storage overwrites its bytes; text may
      // lie in that old block, which is freed only after the copy.
      char* old = heapText();
      memcpy(m_storage, text, length);
      delete[] old;
    }
  } else if (!isInline() && length <= static_cast<size_t>(heapCapacity())) {
    // memmove is used because text may overlap this string's own heap text.
    memmove(heapText(), text, length);
  } else {
    // The copy is made before release, since text may point into the text being freed.
    char* copy = new char[length + 2];
    memcpy(copy, text, length);
    release();
    setHeap(copy, static_cast<int>(length));
  }
  m_length = static_cast<int>(length);
  characters()[length] = '\0';
}

HString& HString::operator=(const char* text) {
  assign(text, textLength(text));
  return *this;
}

HString& HString::operator=(const HString& other) {
  if (this != &other) assign(other.GetStr(), static_cast<size_t>(other.m_length));
  return *this;
}

void HString::Empty() {
  release();
}

char HString::operator[](int index) const {
  return (index >= 0 && index < m_length) ? GetStr()[index] : '\0';
}

char& HString::operator[](int index) {
  if (index >= 0 && index < m_length) return characters()[index];
  // A heap block holds capacity + 2 bytes, so the byte after a full text's NUL is spare; inline,
  // byte 11 follows the NUL, which sits at index 10 at most. The spare byte is reset on each call,
  // so an earlier write there never reads back.
  char& spare = isInline() ? m_storage[kInlineLength + 1] : heapText()[heapCapacity() + 1];
  spare = '\0';
  return spare;
}

HString& HString::operator+=(char c) {
  if (c == '\0') return *this;
  // The character is appended in place while the new length still fits: at most 10 inline, or up
  // to the heap capacity.
  if (m_length < kInlineLength || (!isInline() && m_length < heapCapacity())) {
    char* text = characters();
    text[m_length] = c;
    text[++m_length] = '\0';
    return *this;
  }
  // Doubling keeps a run of appends linear in the final length.
  if (m_length >= INT_MAX - 1) throw OutOfMemory();
  // Past the inline limit, a 10-byte string grows to capacity 20 in a 22-byte block; near INT_MAX
  // the capacity is capped at INT_MAX - 1.
  const int capacity = m_length > INT_MAX / 2 - 1 ? INT_MAX - 1 : m_length * 2;
  char* grown = new char[static_cast<size_t>(capacity) + 2];
  memcpy(grown, GetStr(), static_cast<size_t>(m_length));
  grown[m_length] = c;
  grown[m_length + 1] = '\0';
  // release zeroes m_length, so the new length is saved first and set after setHeap.
  const int length = m_length + 1;
  release();
  setHeap(grown, capacity);
  m_length = length;
  return *this;
}

int HString::Compare(const char* other) const {
  return compareTexts(GetStr(), other, [](unsigned char c) { return static_cast<int>(c); });
}

int HString::CompareNoCase(const char* other) const {
  return compareTexts(GetStr(), other, foldAscii);
}

int HString::Find(const char* sub) const {
  return Find(sub, 0);
}

int HString::Find(const char* sub, int start) const {
  if (start < 0) start = 0;
  // A start equal to the length is allowed, so an empty sub is found at the very end.
  if (start > m_length) return -1;
  const char* needle = sub == nullptr ? kEmptyText : sub;
  const Searcher searcher(needle, strlen(needle));
  const size_t hit =
      searcher.firstMatchIn(GetStr(), static_cast<size_t>(m_length), static_cast<size_t>(start));
  return hit == Searcher::npos ? -1 : static_cast<int>(hit);
}

int HString::ReverseFind(char c) const {
  const char* text = GetStr();
  // Only positions below the length are scanned, and the text holds no NUL, so NUL is never found.
  for (int i = m_length - 1; i >= 0; --i) {
    if (text[i] == c) return i;
  }
  return -1;
}

HString HString::Left(size_t count) const {
  return Mid(0, count);
}

HString HString::Right(size_t count) const {
  const size_t length = static_cast<size_t>(m_length);
  // For "abcde", Right(2) becomes Mid(3), which gives "de".
  return Mid(count >= length ? 0 : length - count);
}

HString HString::Mid(size_t first) const {
  return Mid(first, static_cast<size_t>(m_length));
}

HString HString::Mid(size_t first, size_t count) const {
  HString part;
  const size_t length = static_cast<size_t>(m_length);
  if (first >= length) return part;
  // The count is clamped by subtracting from the length, never by adding first + count, so sizes
  // near 2^64 cannot wrap.
  const size_t available = length - first;
  part.assign(GetStr() + first, count < available ? count : available);
  return part;
}

int HString::Replace(const char* oldText, const char* newText) {
  const size_t oldLength = textLength(oldText);
  if (oldLength == 0) return 0;
  const char* replacement = newText == nullptr ? kEmptyText : newText;
  const size_t newLength = strlen(replacement);
  const Searcher searcher(oldText, oldLength);
  const char* text = GetStr();
  const size_t length = static_cast<size_t>(m_length);

  // Counting first refuses a result too long for a string before building any of it.
  size_t replaced = 0;
  // Each search resumes where the last match ended, so matches never overlap and inserted text is
  // never searched.
  for (size_t hit, from = 0; (hit = searcher.firstMatchIn(text, length, from)) != Searcher::npos;
       from = hit + oldLength) {
    ++replaced;
  }
  if (replaced == 0) return 0;
  // Because matches never overlap, replaced * oldLength is at most length. Replacing "-" with "--"
  // in "a-b-c" gives 5 - 2 + 4 = 7.
  const size_t resultLength = length - replaced * oldLength + replaced * newLength;
  // The result is built apart because text, and possibly newText, point into this string, which
  // stays unchanged until the final move.
  HString result;
  char* out = result.prepare(resultLength);
  size_t from = 0;
  for (size_t hit; (hit = searcher.firstMatchIn(text, length, from)) != Searcher::npos;
       from = hit + oldLength) {
    memcpy(out, text + from, hit - from);
    out += hit - from;
    memcpy(out, replacement, newLength);
    out += newLength;
  }
  // The tail is copied together with its NUL.
  memcpy(out, text + from, length - from + 1);
  *this = static_cast<HString&&>(result);
  return static_cast<int>(replaced);
}

void HString::Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const ArgumentsEnd end(arguments);
  // The arguments may point into this string: it changes only at the end.
  *this = FormattedText(format, arguments).text();
}

char* HString::GetBuffer(int length) {
  return prepare(length < 0 ? 0 : static_cast<size_t>(length));
}

void HString::ReleaseBuffer(int length) {
  if (length < 0 || length > m_length) length = length < 0 ? 0 : m_length;
  // isInline judges by length alone, so a heap text cut to 10 bytes or fewer must move into
  // m_storage and free its block. For example, GetBuffer(50) followed by ReleaseBuffer(4) ends
  // inline.
  if (!isInline() && length <= kInlineLength) {
    char* heap = heapText();
    memcpy(m_storage, heap, static_cast<size_t>(length));
    delete[] heap;
  }
  m_length = length;
  characters()[length] = '\0';
}
