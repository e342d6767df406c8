/*
 * Hands out the lines of a text held in memory, split at each line feed, with each line's offset
 * in the whole text, and marks a problem on a decoded UTF-16 line that holds kInvalidUtf16.
 */
#include "script/text_lines.h"

#include <string.h>

#include "text/utf16.h"

bool TextLines::next(ByteBuffer& line) {
  // The mark is skipped only before the first line, so the offsets stay those of the whole text.
  if (m_next == 0 && m_length >= 3 && memcmp(m_text, "\xEF\xBB\xBF", 3) == 0) m_next = 3;
  if (m_next >= m_length) return false;
  m_lineStart = m_next;
  const char* from = m_text + m_next;
  // A carriage return before the feed stays in the line; a text ending in a feed yields no empty
  // line after it.
  const auto* feed = static_cast<const char*>(memchr(from, '\n', m_length - m_next));
  const size_t count = feed == nullptr ? m_length - m_next : static_cast<size_t>(feed - from);
  line.clear();
  line.append(from, count);
  m_next += count + (feed != nullptr ? 1 : 0);
  m_lineProblem = m_fromUtf16 && memchr(from, kInvalidUtf16, count) != nullptr
                      ? "the line is not valid UTF-16"
                      : nullptr;
  return true;
}
