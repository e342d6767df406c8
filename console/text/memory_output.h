// An output that keeps what is written in memory, in a ByteBuffer: for a text
// put together before it is shown (a message, a report).
#pragma once

#include "text/byte_buffer.h"
#include "text/text_output.h"

class MemoryOutput final : public TextOutput {
 public:
  explicit MemoryOutput(ByteBuffer& into) : TextOutput(m_chunk, sizeof(m_chunk)), m_into(into) {}
  ~MemoryOutput() { handOn(); }

  // Everything written so far, in the buffer.
  ByteBuffer& text() {
    handOn();
    return m_into;
  }

 protected:
  void take(const char* bytes, size_t count) override { m_into.append(bytes, count); }

 private:
  char m_chunk[512];
  ByteBuffer& m_into;
};
