/*
 * Holds bytes in a heap array that grows by doubling, keeping a zero byte after the content on
 * append, truncate, clear and dropFront; capacity counts only the content bytes.
 */
#include "text/byte_buffer.h"

#include <stdlib.h>
#include <string.h>

#include "out_of_memory.h"

ByteBuffer::~ByteBuffer() {
  free(m_data);
}

void ByteBuffer::append(const char* bytes, size_t count) {
  if (count == 0) return;
  reserve(count);
  memcpy(m_data + m_size, bytes, count);
  m_size += count;
  m_data[m_size] = '\0';
}

char* ByteBuffer::spare(size_t count) {
  reserve(count);
  return m_data + m_size;
}

void ByteBuffer::reserve(size_t count) {
  if (count > m_capacity - m_size) {
    // Doubling keeps a run of appends linear in the final size.
    if (count > (static_cast<size_t>(-1) >> 2) - m_size) throw OutOfMemory();
    // A full 100-byte buffer grows to 200 bytes to take 10 more; an empty one taking 1000 bytes
    // gets exactly 1000.
    size_t capacity = m_capacity < 64 ? 64 : m_capacity * 2;
    if (capacity < m_size + count) capacity = m_size + count;
    // The one extra byte holds the terminator.
    char* grown = static_cast<char*>(realloc(m_data, capacity + 1));
    if (grown == nullptr) throw OutOfMemory();
    m_data = grown;
    m_capacity = capacity;
  }
}

void ByteBuffer::dropFront(size_t count) {
  if (count >= m_size) {
    clear();
    return;
  }
  // Moving one byte more than the rest carries the terminator along.
  memmove(m_data, m_data + count, m_size - count + 1);
  m_size -= count;
}

void ByteBuffer::clear() {
  m_size = 0;
  if (m_data != nullptr) m_data[0] = '\0';
}

void ByteBuffer::release() {
  free(m_data);
  m_data = nullptr;
  m_size = 0;
  m_capacity = 0;
}

void ByteBuffer::truncate(size_t count) {
  if (count >= m_size) return;
  m_size = count;
  m_data[m_size] = '\0';
}

void ByteBuffer::moveTo(ByteBuffer& other) {
  if (&other == this) return;
  other.release();
  other.m_data = m_data;
  other.m_size = m_size;
  other.m_capacity = m_capacity;
  m_data = nullptr;
  m_size = 0;
  m_capacity = 0;
}
