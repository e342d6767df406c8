// A growable run of bytes, for what the host string cannot hold or should not
// be rebuilt for: a line as read (it may carry a NUL byte until the line
// parser refuses it), a file being rewritten, a report being put together.
#pragma once

#include <stddef.h>

class ByteBuffer {
 public:
  ByteBuffer() : m_data(nullptr), m_size(0), m_capacity(0) {}
  ~ByteBuffer();
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;

  // The bytes, always followed by a NUL that size() does not count.
  const char* data() const { return m_data == nullptr ? "" : m_data; }
  size_t size() const { return m_size; }

  // Appends; throws OutOfMemory when the buffer cannot grow, keeping what it held.
  void append(const char* bytes, size_t count);
  // Room for count more bytes after the ones held, to be written and then
  // kept with commit; throws as append does.
  char* spare(size_t count);
  void commit(size_t count) {
    m_size += count;
    m_data[m_size] = '\0';
  }
  void append(char c) { append(&c, 1); }
  // Drops the first count bytes (all of them when count >= size()).
  void dropFront(size_t count);
  // Keeps the first count bytes (all of them when count >= size()).
  void truncate(size_t count);
  // Gives this buffer's bytes and memory to other, leaving this one empty.
  void moveTo(ByteBuffer& other);
  // Forgets the bytes and keeps the memory for reuse.
  void clear();
  // Forgets the bytes and returns the memory.
  void release();

 private:
  void reserve(size_t count);

  char* m_data;
  size_t m_size;
  size_t m_capacity;  // bytes usable, the NUL not counted
};
