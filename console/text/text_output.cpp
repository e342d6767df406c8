/*
 * Holds TextOutput's two out-of-line paths: a write larger than the room left, and decimal
 * numbers.
 */
#include "text/text_output.h"

#include <stdio.h>

void TextOutput::writeLong(const char* bytes, size_t count) {
  handOn();
  // handOn runs first so buffered bytes reach take() before the long run, keeping order; a run
  // larger than the whole buffer then bypasses it.
  if (count > m_capacity) {
    take(bytes, count);
    return;
  }
  memcpy(m_buffer, bytes, count);
  m_used = count;
}

TextOutput& TextOutput::operator<<(long long number) {
  char digits[24];
  const int length = snprintf(digits, sizeof(digits), "%lld", number);
  write(digits, static_cast<size_t>(length));
  return *this;
}
