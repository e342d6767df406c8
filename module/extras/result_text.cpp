/*
 * Holds a malloc'd buffer one byte longer than the result, freed when the ResultText goes. storeIn
 * writes the NUL into that spare byte and passes the buffer to setValue.
 */
#include "extras/result_text.h"

#include <limits.h>
#include <stdlib.h>

#include <new>

#include "command.h"

bool fitsResult(uint64_t length) {
  if (length <= INT_MAX) return true;
  Command::logError("Result would be too long");
  return false;
}

ResultText::ResultText(size_t length)
    : m_bytes(static_cast<char*>(malloc(length + 1))), m_length(length) {
  if (m_bytes == nullptr) throw std::bad_alloc();
}

ResultText::~ResultText() {
  free(m_bytes);
}

bool ResultText::storeIn(Variable& result) {
  m_bytes[m_length] = '\0';
  result.setValue(m_bytes, -1);
  return true;
}
