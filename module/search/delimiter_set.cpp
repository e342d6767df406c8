/*
 * Builds a delimiter set's 256-entry table and, for sets of up to four distinct bytes, the byte
 * list and its 16-fold SSE2 copies that mask() compares blocks against.
 */
#include "delimiter_set.h"

DelimiterSet::DelimiterSet(const char* delims, size_t length)
    : m_members(), m_distinct(), m_distinctCount(0) {
  for (size_t i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(delims[i]);
    if (m_members[byte] != 0) continue;
    m_members[byte] = 1;
    if (m_distinctCount < 4) m_distinct[m_distinctCount] = byte;
    // The count stops at 5, which is enough to send any larger set to the table loop.
    if (m_distinctCount < 5) ++m_distinctCount;
  }
  // Unused places repeat the first byte, so that four compares always serve.
  for (int i = m_distinctCount; i < 4; ++i) m_distinct[i] = m_distinct[0];
#if defined(__SSE2__) || defined(_M_X64)
  for (int i = 0; i < 4; ++i) m_repeated[i] = _mm_set1_epi8(static_cast<char>(m_distinct[i]));
#endif
}
