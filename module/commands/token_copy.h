// A token's bytes with a NUL after them, as setValue takes a text: copied
// into a scratch buffer of the run's own, on the stack for short tokens and
// on the heap beyond that, reused for every token. The text itself is never
// written to: the host's string holds no NUL, and may share its bytes.
#pragma once

#include <stddef.h>
#include <stdlib.h>
#include <string.h>

#include <new>

class TokenCopy {
 public:
  TokenCopy() = default;
  ~TokenCopy() { free(m_heap); }
  TokenCopy(const TokenCopy&) = delete;
  TokenCopy& operator=(const TokenCopy&) = delete;

  // The length bytes at text, then a NUL; valid until the next call. Throws
  // the allocation exception when a long token finds no room on the heap.
  const char* of(const char* text, size_t length) {
    char* into = m_stack;
    if (length >= sizeof(m_stack)) {
      if (length >= m_heapSize) grow(length + 1 > 2 * m_heapSize ? length + 1 : 2 * m_heapSize);
      into = m_heap;
    }
    memcpy(into, text, length);
    into[length] = '\0';
    return into;
  }

 private:
  void grow(size_t size) {
    free(m_heap);
    m_heapSize = 0;
    m_heap = static_cast<char*>(malloc(size));
    if (m_heap == nullptr) throw std::bad_alloc();
    m_heapSize = size;
  }

  char m_stack[256];
  char* m_heap = nullptr;
  size_t m_heapSize = 0;
};
