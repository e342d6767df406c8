// Where script lines come from: a script file or standard input, the -e lines
// of the command line, or a person typing at a prompt.
#pragma once

#include <stddef.h>

#include "text/byte_buffer.h"

class LineSource {
 public:
  virtual ~LineSource() = default;

  // The next line into line, without its line end. False at the end of the
  // input and after a failure, which failure() then names.
  virtual bool next(ByteBuffer& line) = 0;
  // Why reading stopped early: the system's reason, or a line too long to
  // hold in memory; null at a plain end of the input.
  virtual const char* failure() const { return nullptr; }
  // Why the line just read cannot be run as it was given (text that is not
  // valid UTF-16, say), or null when it can.
  virtual const char* lineProblem() const { return nullptr; }
  // Where the line just read begins in the whole input, in bytes.
  virtual size_t lineStart() const { return 0; }
  // Whether a person types the lines; the console then flushes what it
  // wrote before it waits for the next one.
  virtual bool isInteractive() const { return false; }
};
