#include "script/script_line.h"

#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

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

// The first quote or backslash in [from, end), or end.
const char* quoteOrBackslash(const char* from, const char* end) {
  const auto* quote = static_cast<const char*>(memchr(from, '"', static_cast<size_t>(end - from)));
  const char* limit = quote != nullptr ? quote : end;
  const auto* backslash =
      static_cast<const char*>(memchr(from, '\\', static_cast<size_t>(limit - from)));
  return backslash != nullptr ? backslash : limit;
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
      if (*m_at == '"') {
        if (!readQuoted(word.text, error)) return;
      } else if (!readBare(word, error)) {
        return;
      }
      words.add(static_cast<ScriptWord&&>(word));
    }
  }

 private:
  // Where the quoted word at m_at ends: just after its closing quote, or null
  // when it has none. Escapes are stepped over, not checked; escaped tells
  // whether there is any.
  const char* closingQuoteEnd(bool& escaped) const {
    escaped = false;
    for (const char* at = m_at + 1; at < m_end;) {
      at = quoteOrBackslash(at, m_end);
      if (at == m_end) return nullptr;
      if (*at == '"') return at + 1;
      escaped = true;
      at += 2;  // a backslash and the byte it escapes
    }
    return nullptr;
  }

  // Reads the quoted word at m_at into text; runs without escapes are copied
  // whole. Reasons come in the order the bytes give them: a bad escape before
  // the quote that is missing, or the blank that should follow it.
  bool readQuoted(HString& text, HString& error) {
    bool escaped = false;
    const char* closed = closingQuoteEnd(escaped);
    const char* limit = closed != nullptr ? closed : m_end;
    // The decoded text is never longer than the bytes after the opening quote.
    char* const start = text.GetBuffer(static_cast<int>(limit - m_at - 1));
    if (closed != nullptr && !escaped) {  // the usual word: its bytes as they are
      memcpy(start, m_at + 1, static_cast<size_t>(closed - m_at - 2));
      text.ReleaseBuffer(static_cast<int>(closed - m_at - 2));
      m_at = closed;
      if (m_at == m_end || isWordSeparator(*m_at)) return true;
      error = "a blank must follow a closing quote";
      return false;
    }
    char* out = start;
    for (const char* at = m_at + 1;;) {
      const char* stop = quoteOrBackslash(at, limit);
      memcpy(out, at, static_cast<size_t>(stop - at));
      out += stop - at;
      if (stop == limit || (*stop == '\\' && stop + 1 == limit)) {
        error = "unterminated string";
        break;
      }
      if (*stop == '"') {
        text.ReleaseBuffer(static_cast<int>(out - start));
        m_at = closed;
        if (m_at == m_end || isWordSeparator(*m_at)) return true;
        error = "a blank must follow a closing quote";
        return false;
      }
      const char letter = stop[1];
      at = stop + 2;
      if (escapedCharacter(letter) != '\0') {
        *out++ = escapedCharacter(letter);
        continue;
      }
      if (letter != 'x') {
        error.Format("unknown escape \\%c", letter);
        break;
      }
      const int high = at < limit ? hexDigit(at[0]) : -1;
      const int low = at + 1 < limit ? hexDigit(at[1]) : -1;
      if (high < 0 || low < 0) {
        error = "\\x needs two hex digits";
        break;
      }
      if (high == 0 && low == 0) {
        error = "a string cannot hold a NUL byte";
        break;
      }
      *out++ = static_cast<char>(high * 16 + low);
      at += 2;
    }
    text.ReleaseBuffer(0);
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

// Where a case's note may begin: the first comment outside a quoted word, or
// the first quoted word that is malformed (unterminated, or its closing quote
// not followed by a blank); the length when there is neither.
size_t noteSearchStart(const char* line, size_t length) {
  for (size_t pos = 0; pos < length;) {
    while (pos < length && isWordSeparator(line[pos])) ++pos;
    if (pos == length || line[pos] == '#') return pos;
    const size_t start = pos;
    if (line[pos] != '"') {
      while (pos < length && !isWordSeparator(line[pos])) ++pos;
      continue;
    }
    for (++pos; pos < length && line[pos] != '"'; ++pos) pos += line[pos] == '\\' ? 1 : 0;
    if (pos >= length || (pos + 1 < length && !isWordSeparator(line[pos + 1]))) return start;
    ++pos;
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
  if (memchr(line, '\0', parsed.caseLength) != nullptr) {
    parsed.error = "a line cannot hold a NUL byte";
    return;
  }
  WordSplitter(line, parsed.caseLength).split(parsed.words, parsed.error);
}
