// An output that keeps nothing: it holds what is written against an expected
// text and tells whether the two match byte for byte, and where they first
// differ. A case's outcome is compared this way as it is described, without
// being held, however long it is.
#pragma once

#include <stddef.h>

#include "text/text_output.h"

class ComparingOutput final : public TextOutput {
 public:
  // Compares with the length bytes at expected, which outlive this output.
  ComparingOutput(const char* expected, size_t length);
  ~ComparingOutput() { handOn(); }

  // Whether everything written so far is the whole expected text.
  bool matches();
  // The offset of the first byte where what was written and the expected
  // text differ; the shorter one's length when one is the start of the other.
  size_t firstDifference();

 protected:
  void take(const char* bytes, size_t count) override;

 private:
  char m_chunk[256];
  const char* m_expected;
  size_t m_expectedLength;
  size_t m_compared = 0;  // bytes written and equal to the expected ones
  bool m_differs = false;
};
