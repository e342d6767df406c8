/*
 * Sends the text TextOutput collects, through a 64 KiB heap buffer, into a FILE, or on Windows
 * into a console window through the console's own interface, and keeps the errno of the first
 * failure for flush and failure to report.
 */
#include "text/buffered_writer.h"

#include <errno.h>
#include <string.h>

#if defined(_WIN32)
#include "text/windows_console_output.h"
#else
#include <unistd.h>
#endif

BufferedWriter::BufferedWriter(FILE* file)
    : TextOutput(new char[kBufferSize], kBufferSize),
      m_file(file)
#if defined(_WIN32)
      ,
      m_console(consoleHandleOf(file))
#endif
{
}

BufferedWriter::~BufferedWriter() {
  // flush runs before the buffer is freed, so buffered text still goes out.
  flush();
  delete[] bufferStart();
}

void BufferedWriter::take(const char* bytes, size_t count) {
  // After a failure nothing more is written: what follows would have a gap before it.
  if (m_error != 0) return;
#if defined(_WIN32)
  if (m_console != nullptr) {
    // m_partial carries the start of a character split between two calls over to the next one.
    if (!writeConsoleText(m_console, bytes, count, m_partial, m_partialLength)) m_error = EIO;
    return;
  }
#endif
  // errno is cleared so that a short fwrite that sets nothing still reports EIO.
  errno = 0;
  if (fwrite(bytes, 1, count, m_file) != count) m_error = errno != 0 ? errno : EIO;
}

bool BufferedWriter::flush() {
  handOn();
  errno = 0;
  if (m_error == 0 && fflush(m_file) != 0) m_error = errno != 0 ? errno : EIO;
  return m_error == 0;
}

const char* BufferedWriter::failure() const {
  return m_error == 0 ? nullptr : strerror(m_error);
}

bool BufferedWriter::isTerminal() const {
#if defined(_WIN32)
  return m_console != nullptr;
#else
  return isatty(fileno(m_file)) != 0;
#endif
}

void BufferedWriter::readColourSequences() {
#if defined(_WIN32)
  if (m_console != nullptr) enableColourSequences(m_console);
#endif
}
