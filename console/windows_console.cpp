/*
 * Sends UTF-8 text to a Windows console as UTF-16 and reads typed lines back as UTF-8. Output is
 * cut into pieces that end on character boundaries, converted with MultiByteToWideChar and written
 * with WriteConsoleW. writeConsoleText keeps a character split between two calls in the caller's
 * partial buffer. The prompt reads with ReadConsoleW and decodes the units into the line. Ctrl-C
 * reaches it through a flag that a control handler sets from another thread, and the prompt stops
 * for good once input ends.
 */
#include "windows_console.h"

#if defined(_WIN32)
#include <io.h>
#include <string.h>
#include <windows.h>

#include "prompt.h"
#include "utf16.h"

namespace {

// Set to 1 by the Ctrl-C handler on its own thread, then read and cleared in one interlocked step
// by takeInterrupt, so each press is taken once.
volatile LONG g_interrupted = 0;

BOOL WINAPI onControl(DWORD event) {
  // Returning FALSE passes every other event, Ctrl-Break and closing the window among them, on to
  // the next handler in the process's list.
  if (event != CTRL_C_EVENT) return FALSE;
  InterlockedExchange(&g_interrupted, 1);
  return TRUE;  // the session goes on
}

bool takeInterrupt() {
  return InterlockedExchange(&g_interrupted, 0) != 0;
}

// How many of count bytes make whole UTF-8 characters; the rest begin one.
size_t wholeCharacters(const char* bytes, size_t count) {
  // Skips at most three trailing continuation bytes to reach a lead byte, whose sequence length
  // decides. Example: ending in E2 82, back 2 finds E2 with length 3 > 2, so two bytes are held
  // back; ending in E2 82 AC, back 3 gives 3, not more than 3, so all bytes count.
  for (size_t back = 1; back <= 3 && back <= count; ++back) {
    const auto byte = static_cast<unsigned char>(bytes[count - back]);
    if ((byte & 0xC0U) == 0x80U) continue;  // a following byte: look further back
    const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? count - back : count;
  }
  return count;
}

bool writeWide(HANDLE console, const char* bytes, size_t count) {
  wchar_t wide[4096];
  while (count > 0) {
    // A piece of up to 2048 bytes ends on a character boundary, so no character is converted in
    // halves; a byte yields at most one UTF-16 unit, so 4096 units suffice.
    size_t piece = count < 2048 ? count : wholeCharacters(bytes, 2048);
    if (piece == 0) piece = count < 2048 ? count : 2048;
    const int units = MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(piece), wide, 4096);
    for (int done = 0; done < units;) {
      DWORD wrote = 0;
      // WriteConsoleW may take fewer units than offered, so the rest is offered again; zero
      // written counts as failure, which keeps the loop from spinning.
      if (!WriteConsoleW(console, wide + done, static_cast<DWORD>(units - done), &wrote, nullptr) ||
          wrote == 0) {
        return false;
      }
      done += static_cast<int>(wrote);
    }
    bytes += piece;
    count -= piece;
  }
  return true;
}

// The lines typed in the console window, as UTF-8.
class ConsoleWindowPrompt final : public LineSource {
 public:
  ConsoleWindowPrompt()
      : m_input(GetStdHandle(STD_INPUT_HANDLE)), m_output(consoleHandleOf(stdout)) {
    SetConsoleCtrlHandler(onControl, TRUE);
  }
  bool next(ByteBuffer& line) override;
  const char* lineProblem() const override { return m_lineProblem; }
  bool isInteractive() const override { return true; }

 private:
  void show(const char* text) {
    if (m_output != nullptr) {
      writeWide(m_output, text, strlen(text));
    } else {
      _write(1, text, static_cast<unsigned>(strlen(text)));
    }
  }

  HANDLE m_input;
  void* m_output;
  bool m_ended = false;
  const char* m_lineProblem = nullptr;
};

bool ConsoleWindowPrompt::next(ByteBuffer& line) {
  line.clear();
  m_lineProblem = nullptr;
  if (m_ended) return false;
  takeInterrupt();  // a Ctrl-C from before the prompt shows is not this line's
  show(kPromptText);
  Utf16Decoder decoder;
  wchar_t units[1024];
  char text[4 * 1024 + 8];
  for (;;) {
    DWORD got = 0;
    const BOOL read = ReadConsoleW(m_input, units, 1024, &got, nullptr);
    if (!read || got == 0) {
      // Ctrl-C cuts the read short, and its handler runs on a thread of its own.
      const bool aborted = !read && GetLastError() == ERROR_OPERATION_ABORTED;
      // A successful read of nothing can come from Ctrl-C before the handler thread has set the
      // flag; the short wait gives that thread time.
      if (!aborted && read) Sleep(20);
      if (aborted || takeInterrupt()) {  // the line typed so far goes, a new prompt comes
        line.clear();
        decoder = Utf16Decoder();
        show("\n");
        show(kPromptText);
        continue;
      }
      m_ended = true;
      return line.size() > 0;
    }
    bool ended = false;
    if (line.size() == 0 && units[0] == 0x1A) {  // Ctrl-Z at the start of a line: the end
      m_ended = true;
      return false;
    }
    if (units[got - 1] == L'\n') {
      ended = true;
      --got;
      if (got > 0 && units[got - 1] == L'\r') --got;
    }
    line.append(text, decoder.decodeUnits(reinterpret_cast<const uint16_t*>(units), got, text));
    if (!ended) continue;
    line.append(text, decoder.finish(text));
    if (memchr(line.data(), kInvalidUtf16, line.size()) != nullptr) {
      m_lineProblem = "the line typed is not valid UTF-16";
    }
    return true;
  }
}

}  // namespace

void* consoleHandleOf(FILE* file) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

bool writeConsoleText(void* console, const char* bytes, size_t count, char* partial,
                      size_t& partialLength) {
  if (partialLength > 0) {
    const auto lead = static_cast<unsigned char>(partial[0]);
    // partial always starts with a lead byte of 0xC0 or more, since only sequences of two or more
    // bytes are held back. Example: partial E2 82 and bytes AC 41 take AC, write the euro sign,
    // then write A.
    const size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    while (partialLength < expected && count > 0 &&
           (static_cast<unsigned char>(*bytes) & 0xC0U) == 0x80U) {
      partial[partialLength++] = *bytes++;
      --count;
    }
    if (partialLength < expected && count == 0) return true;  // the rest comes later
    if (!writeWide(static_cast<HANDLE>(console), partial, partialLength)) return false;
    partialLength = 0;
  }
  const size_t whole = wholeCharacters(bytes, count);
  if (!writeWide(static_cast<HANDLE>(console), bytes, whole)) return false;
  // At most three bytes are held back, so the four-byte partial buffer always has room.
  memcpy(partial, bytes + whole, count - whole);
  partialLength = count - whole;
  return true;
}

void enableColourSequences(void* console) {
  DWORD mode = 0;
  if (GetConsoleMode(console, &mode)) {
    SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  }
}

LineSource* newConsoleWindowPrompt() {
  return new ConsoleWindowPrompt();
}

#endif
