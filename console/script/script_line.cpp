#include "script/script_line.h"

#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include "text/utf8.h"

bool isWordSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The character an escape letter stands for, or NUL for none.
char escapedCharacter(char letter) {
  switch (letter) {
    case '"':
      return '"';
    case '\\':
      return '\\';
    case 't':
      return '\t';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    default:
      return '\0';
  }
}

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The first byte c in [from, end), or null.
const char* find(const char* from, const char* end, char c) {
  return static_cast<const char*>(memchr(from, c, static_cast<size_t>(end - from)));
}

// Splits a line into words, each decoded straight into its own string.
class WordSplitter {
 public:
  WordSplitter(const char* line, size_t length) : m_at(line), m_end(line + length) {}

  // Adds the line's words, up to a comment; stops with the reason in error at
  // the first word that cannot be read.
  void split(TArray<ScriptWord>& words, HString& error) {
    for (;;) {
      while (m_at < m_end && isWordSeparator(*m_at)) ++m_at;
      if (m_at == m_end || *m_at == '#') return;  // the rest is a comment
      ScriptWord word;
      word.quoted = *m_at == '"';
      const bool read = word.quoted    ? readQuoted(word.text, false, error)
                        : *m_at == '[' ? readArray(word, error)
                                       : readBare(word, error);
      if (!read) return;
      words.add(static_cast<ScriptWord&&>(word));
    }
  }

 private:
  // Where the quoted word at m_at closes: its closing quote, or null when it
  // has none. Each byte is looked at once: a backslash steps over the byte it
  // escapes, and the next quote is looked for again only once passed.
  const char* closingQuote() const {
    const char* at = m_at + 1;
    for (const char* quote = find(at, m_end, '"'); quote != nullptr;) {
      const char* backslash = find(at, quote, '\\');
      if (backslash == nullptr) return quote;
      at = backslash + 2;
      if (at > quote) quote = at <= m_end ? find(at, m_end, '"') : nullptr;
    }
    return nullptr;
  }

  // Reads the quoted word at m_at into text, in one pass: runs without
  // escapes are copied whole. Reasons come in the order the bytes give them:
  // a bad escape before the quote that is missing, or what should follow it
  // (a blank; in an array, a comma or its ]).
  bool readQuoted(HString& text, bool inArray, HString& error) {
    const char* closed = closingQuote();
    const char* limit = closed != nullptr ? closed : m_end;
    // The decoded text is never longer than the bytes between the quotes.
    char* const start = text.GetBuffer(static_cast<int>(limit - m_at - 1));
    char* out = start;
    for (const char* at = m_at + 1; error.IsEmpty();) {
      const char* backslash = find(at, limit, '\\');
      const char* stop = backslash != nullptr ? backslash : limit;
      memcpy(out, at, static_cast<size_t>(stop - at));
      out += stop - at;
      if (stop == limit) break;
      at = readEscape(stop, limit, out, error);
    }
    if (error.IsEmpty() && closed == nullptr) error = "unterminated string";
    if (!error.IsEmpty()) {
      text.ReleaseBuffer(0);
      return false;
    }
    text.ReleaseBuffer(static_cast<int>(out - start));
    m_at = closed + 1;
    if (m_at == m_end || isWordSeparator(*m_at) || (inArray && (*m_at == ',' || *m_at == ']')))
      return true;
    error =
        inArray ? "array elements are separated by commas" : "a blank must follow a closing quote";
    return false;
  }

  // Decodes the escape whose backslash is at (before limit) into out, moving
  // out past what it wrote; returns where the text goes on, or sets error.
  static const char* readEscape(const char* at, const char* limit, char*& out, HString& error) {
    if (at + 1 == limit) {
      error = "unterminated string";
      return limit;
    }
    const char letter = at[1];
    at += 2;
    if (escapedCharacter(letter) != '\0') {
      *out++ = escapedCharacter(letter);
      return at;
    }
    uint32_t character = 0;
    if (letter == 'x') {
      const int high = at < limit ? hexDigit(at[0]) : -1;
      const int low = at + 1 < limit ? hexDigit(at[1]) : -1;
      if (high < 0 || low < 0) {
        error = "\\x needs two hex digits";
        return limit;
      }
      if (high == 0 && low == 0) {
        error = "a string cannot hold a NUL byte";
        return limit;
      }
      *out++ = static_cast<char>(high * 16 + low);
      return at + 2;
    }
    if (letter != 'u' || at == limit || *at != '{') {
      error.Format("unknown escape \\%c", letter);
      return limit;
    }
    // \u{X...}: one to six hex digits, a Unicode scalar value, as UTF-8.
    const char* digit = at + 1;
    for (; digit < limit && digit - at <= 7 && hexDigit(*digit) >= 0; ++digit)
      character = character * 16 + static_cast<uint32_t>(hexDigit(*digit));
    if (digit == at + 1 || digit - at > 7 || digit == limit || *digit != '}') {
      error = "\\u{ needs one to six hex digits and a closing }";
      return limit;
    }
    if (character == 0) {
      error = "a string cannot hold a NUL byte";
    } else if (character >= 0xD800 && character <= 0xDFFF) {
      error.Format("\\u{%X} is a surrogate, which is no character", character);
    } else if (character > 0x10FFFF) {
      error.Format("\\u{%X} is beyond U+10FFFF", character);
    }
    if (!error.IsEmpty()) return limit;
    out += encodeUtf8(character, out);
    return digit + 1;
  }

  // Reads the array literal at m_at, ["a", "b"]: double-quoted strings
  // between brackets, separated by commas, blanks allowed around each.
  bool readArray(ScriptWord& word, HString& error) {
    word.kind = ScriptWord::Array;
    word.elements = Owned<TArray<HString>>(new TArray<HString>());
    ++m_at;
    for (bool first = true;; first = false) {
      while (m_at < m_end && isWordSeparator(*m_at)) ++m_at;
      if (m_at == m_end) {
        error = "an array needs its closing ]";
        return false;
      }
      if (first && *m_at == ']') break;
      if (*m_at != '"') {
        error = "an array holds double-quoted strings only";
        return false;
      }
      HString element;
      if (!readQuoted(element, true, error)) return false;
      word.elements->add(static_cast<HString&&>(element));
      while (m_at < m_end && isWordSeparator(*m_at)) ++m_at;
      if (m_at < m_end && *m_at == ']') break;
      if (m_at == m_end || *m_at != ',') {
        error = m_at == m_end ? "an array needs its closing ]"
                              : "array elements are separated by commas";
        return false;
      }
      ++m_at;
    }
    ++m_at;  // the ]
    if (m_at == m_end || isWordSeparator(*m_at)) return true;
    error = "a blank must follow an array's closing ]";
    return false;
  }

  // Reads a bare word at m_at: an integer, an option or a string.
  bool readBare(ScriptWord& word, HString& error) {
    const char* start = m_at;
    while (m_at < m_end && !isWordSeparator(*m_at)) ++m_at;
    const auto size = static_cast<size_t>(m_at - start);
    memcpy(word.text.GetBuffer(static_cast<int>(size)), start, size);
    word.text.ReleaseBuffer(static_cast<int>(size));
    const char* text = word.text.GetStr();
    const size_t digits = text[0] == '-' ? 1 : 0;
    if (size > digits && strspn(text + digits, "0123456789") == size - digits) {
      errno = 0;
      const long long value = strtoll(text, nullptr, 10);
      if (errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        error.Format("integer out of range: %s", text);
        return false;
      }
      word.kind = ScriptWord::Integer;
      word.number = static_cast<int>(value);
    } else if (size > 1 && text[0] == '-' && isLetter(text[1])) {
      word.kind = ScriptWord::Option;
    }
    return true;
  }

  const char* m_at;
  const char* m_end;
};

constexpr size_t kUnclosed = static_cast<size_t>(-1);

// Past the quoted word whose opening quote is at pos: just after its closing
// quote, or kUnclosed when it has none.
size_t quotedEnd(const char* line, size_t length, size_t pos) {
  for (++pos; pos < length && line[pos] != '"'; ++pos) pos += line[pos] == '\\' ? 1 : 0;
  return pos < length ? pos + 1 : kUnclosed;
}

// Where a case's note may begin: the first comment outside a quoted word or
// an array, or the first quoted word or array that is malformed (unclosed,
// or not followed by a blank); the length when there is neither.
size_t noteSearchStart(const char* line, size_t length) {
  for (size_t pos = 0; pos < length;) {
    while (pos < length && isWordSeparator(line[pos])) ++pos;
    if (pos == length || line[pos] == '#') return pos;
    const size_t start = pos;
    if (line[pos] == '"') {
      pos = quotedEnd(line, length, pos);
    } else if (line[pos] == '[') {
      // The quoted words inside an array may hold blanks, # and ].
      for (++pos; pos < length && line[pos] != ']';)
        pos = line[pos] == '"' ? quotedEnd(line, length, pos) : pos + 1;
      pos = pos < length ? pos + 1 : kUnclosed;
    } else {
      while (pos < length && !isWordSeparator(line[pos])) ++pos;
      continue;
    }
    if (pos == kUnclosed || (pos < length && !isWordSeparator(line[pos]))) return start;
  }
  return length;
}

// Finds the first "# =>" that begins a word from from on; sets the case's
// length and the note around it.
void findNote(const char* line, size_t length, size_t from, ScriptLine& parsed) {
  for (size_t at = from; at < length; ++at) {
    if (line[at] != '#' || (at > 0 && !isWordSeparator(line[at - 1]))) continue;
    size_t pos = at + 1;
    while (pos < length && isWordSeparator(line[pos])) ++pos;
    if (length - pos < 2 || line[pos] != '=' || line[pos + 1] != '>') continue;
    parsed.arrowEnd = pos + 2;
    for (pos += 2; pos < length && isWordSeparator(line[pos]);) ++pos;
    size_t end = length;
    while (end > pos && isWordSeparator(line[end - 1])) --end;
    parsed.noted = true;
    parsed.note = line + pos;
    parsed.noteLength = end - pos;
    parsed.caseLength = at;
    while (parsed.caseLength > 0 && isWordSeparator(line[parsed.caseLength - 1]))
      --parsed.caseLength;
    return;
  }
}

}  // namespace

void readScriptLine(const char* line, size_t length, bool cases, ScriptLine& parsed) {
  parsed.words.removeAll();
  parsed.error.Empty();
  parsed.noted = false;
  parsed.note = nullptr;
  parsed.noteLength = 0;
  parsed.arrowEnd = 0;
  parsed.caseLength = length;
  if (cases) findNote(line, length, noteSearchStart(line, length), parsed);
  // What ends a case is no part of it: blanks after it, or a CRLF line's \r.
  while (parsed.caseLength > 0 && isWordSeparator(line[parsed.caseLength - 1])) --parsed.caseLength;
  if (memchr(line, '\0', parsed.caseLength) != nullptr) {
    parsed.error = "a line cannot hold a NUL byte";
    return;
  }
  WordSplitter(line, parsed.caseLength).split(parsed.words, parsed.error);
}
