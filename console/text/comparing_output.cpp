/*
 * Checks each buffer handed on against the expected bytes at the running offset and stops for good
 * at the first mismatch. matches and firstDifference flush the buffer first, so they see every
 * byte written.
 */
#include "text/comparing_output.h"

#include <string.h>

ComparingOutput::ComparingOutput(const char* expected, size_t length)
    : TextOutput(m_chunk, sizeof(m_chunk)), m_expected(expected), m_expectedLength(length) {}

void ComparingOutput::take(const char* bytes, size_t count) {
  if (m_differs) return;
  const size_t left = m_expectedLength - m_compared;
  const size_t common = count < left ? count : left;
  size_t same = 0;
  // memcmp only says whether the run differs. The byte loop then finds the exact offset, and it
  // stops inside common because some byte there differs.
  if (common > 0 && memcmp(m_expected + m_compared, bytes, common) != 0) {
    while (m_expected[m_compared + same] == bytes[same]) ++same;
  } else {
    same = common;
  }
  m_compared += same;
  m_differs = same < count;
}

bool ComparingOutput::matches() {
  handOn();
  return !m_differs && m_compared == m_expectedLength;
}

size_t ComparingOutput::firstDifference() {
  handOn();
  return m_compared;
}
