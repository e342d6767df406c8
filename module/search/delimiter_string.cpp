#include "delimiter_string.h"

namespace {

// Strings of up to this many bytes are compared in place where their first
// byte stands; longer ones get a table.
constexpr size_t kShortDelimiter = 16;

}  // namespace

DelimiterString::DelimiterString(const char* delims, size_t length)
    : m_delims(delims), m_length(length), m_first(delims, 1), m_border(nullptr) {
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

size_t DelimiterString::findWithTable(const char* text, size_t from, size_t length) const {
  size_t matched = 0;
  for (size_t i = from; i < length; ++i) {
    while (matched > 0 && text[i] != m_delims[matched]) matched = m_border[matched - 1];
    if (text[i] == m_delims[matched]) ++matched;
    if (matched == m_length) return i + 1 - m_length;
  }
  return length;
}
