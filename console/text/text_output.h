// Where the console's text goes: bytes collected in a buffer and handed on a
// buffer at a time. A writer hands them to a file or a terminal; a comparing
// output holds them against an expected text. Writing into the buffer is the
// same for all of them and never calls out per byte.
#pragma once

#include <stddef.h>
#include <string.h>

class TextOutput {
 public:
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

  void write(const char* bytes, size_t count) {
    if (count <= m_capacity - m_used) {
      memcpy(m_buffer + m_used, bytes, count);
      m_used += count;
    } else {
      writeLong(bytes, count);
    }
  }
  // Room for count bytes in the buffer, to be filled and then kept with
  // advance(count); null when count is more than the buffer holds at all.
  char* room(size_t count) {
    if (count > m_capacity - m_used) {
      if (count > m_capacity) return nullptr;
      handOn();
    }
    return m_buffer + m_used;
  }
  void advance(size_t count) { m_used += count; }

  TextOutput& operator<<(const char* text) {
    write(text, strlen(text));
    return *this;
  }
  TextOutput& operator<<(char c) {
    write(&c, 1);
    return *this;
  }
  TextOutput& operator<<(long long number);
  TextOutput& operator<<(int number) { return *this << static_cast<long long>(number); }

 protected:
  TextOutput(char* buffer, size_t capacity) : m_buffer(buffer), m_capacity(capacity) {}
  ~TextOutput() = default;

  char* bufferStart() const { return m_buffer; }
  // Takes what the buffer holds, or a run too long for it.
  virtual void take(const char* bytes, size_t count) = 0;
  // Hands what the buffer holds to take() and empties it.
  void handOn() {
    if (m_used > 0) take(m_buffer, m_used);
    m_used = 0;
  }

 private:
  void writeLong(const char* bytes, size_t count);

  char* m_buffer;
  size_t m_capacity;
  size_t m_used = 0;
};
