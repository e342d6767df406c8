// Writes the console's text to a file or a terminal through a buffer of its
// own, and remembers the first failure, so that output that was lost is
// never reported as success. On Windows, text for a console window goes out
// as UTF-16 through the console's own interface, so that every character
// shows whatever the console's code page; files and pipes get the bytes.
#pragma once

#include <stddef.h>
#include <stdio.h>

#include "text/text_output.h"

class BufferedWriter final : public TextOutput {
 public:
  // Throws OutOfMemory when there is no room for the buffer.
  explicit BufferedWriter(FILE* file);
  ~BufferedWriter();

  // Writes out what is buffered and flushes the file; false once any write failed.
  bool flush();
  // The reason of the first failure (strerror text), or null while there was none.
  const char* failure() const;
  // Whether the text goes to a terminal (a console window on Windows).
  bool isTerminal() const;
  // Asks a Windows console to take the terminal's colour sequences as such;
  // other terminals always do.
  void readColourSequences();

 protected:
  void take(const char* bytes, size_t count) override;

 private:
  static constexpr size_t kBufferSize = 65536;

  FILE* m_file;
  int m_error = 0;  // errno of the first failure; 0 while there was none
#if defined(_WIN32)
  void* m_console;    // the console's handle when the file is one, else null
  char m_partial[4];  // the start of a character whose other bytes come next
  size_t m_partialLength = 0;
#endif
};
