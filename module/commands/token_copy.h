// A token's bytes with a NUL after them, as setValue takes a text: copied
// into a scratch buffer of the run's own, on the stack for short tokens and
// on the heap beyond that, reused for every token. The text itself is never
// written to: the host's string holds no NUL, and may share its bytes.
#pragma once

#include <stddef.h>
#include <stdlib.h>
#include <string.h>

#include <new>

#include "variable.h"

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

// Hands a run's tokens to an array value, each as a NUL-terminated copy.
// Tokens of up to 63 bytes wait in a ring of slots and are handed over a few
// tokens after their copy is made, so that the host never reads bytes still
// on their way to memory; longer ones go at once through a TokenCopy.
class TokenHandOver {
 public:
  explicit TokenHandOver(Variable& array) : m_array(array) {}

  // Element index becomes the length bytes at text; readable bytes may be
  // read from text (at least length).
  void add(int index, const char* text, size_t length, size_t readable) {
    if (length >= kSlotSize || readable < kSlotSize) {
      m_array.setValue(m_long.of(text, length), index);
      return;
    }
    char* slot = m_slots[m_next & (kSlots - 1)];
    memcpy(slot, text, kSlotSize);  // a whole slot at once: the bytes after the token are cut off
    slot[length] = '\0';
    m_waiting[m_next & (kSlots - 1)] = index;
    if (++m_next > kDelay) handOver(m_next - 1 - kDelay);
  }
  // Hands over the tokens still waiting; the last call on a hand-over.
  void finish() {
    for (unsigned i = m_next > kDelay ? m_next - kDelay : 0; i < m_next; ++i) handOver(i);
  }

 private:
  static constexpr size_t kSlotSize = 64;
  static constexpr unsigned kSlots = 8;  // a power of 2
  static constexpr unsigned kDelay = 4;

  void handOver(unsigned waiting) {
    m_array.setValue(m_slots[waiting & (kSlots - 1)], m_waiting[waiting & (kSlots - 1)]);
  }

  Variable& m_array;
  TokenCopy m_long;
  char m_slots[kSlots][kSlotSize + 1];
  int m_waiting[kSlots];
  unsigned m_next = 0;  // short tokens added so far
};
