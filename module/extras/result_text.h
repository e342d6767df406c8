// A string result built in the module's own memory and handed to the host
// once, with setValue, which copies it. The host's strings hold at most
// 2,147,483,647 bytes.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "variable.h"

// Whether a result of length bytes fits a host string; logs "Result would be
// too long" as an error when it does not.
bool fitsResult(uint64_t length);

class ResultText {
 public:
  // Room for length bytes and a NUL; throws the allocation exception when
  // the heap has none. The caller has checked the length with fitsResult.
  explicit ResultText(size_t length);
  ~ResultText();
  ResultText(const ResultText&) = delete;
  ResultText& operator=(const ResultText&) = delete;

  char* bytes() { return m_bytes; }
  // Makes the result the length bytes written, and returns true.
  bool storeIn(Variable& result);

 private:
  char* m_bytes;
  size_t m_length;
};
