// The prompt in a Windows console window: lines typed are read as UTF-16 and
// given as UTF-8; the window edits and remembers lines itself.
#if defined(_WIN32)
#include <io.h>
#include <string.h>
#include <windows.h>

#include "prompt/interrupts.h"
#include "prompt/prompt.h"
#include "text/utf16.h"
#include "text/windows_console_output.h"

namespace {

// The lines typed in the console window, as UTF-8.
class ConsoleWindowPrompt final : public LineSource {
 public:
  ConsoleWindowPrompt()
      : m_input(GetStdHandle(STD_INPUT_HANDLE)), m_output(consoleHandleOf(stdout)) {
    watchInterrupts();
  }
  bool next(ByteBuffer& line) override;
  const char* lineProblem() const override { return m_lineProblem; }
  bool isInteractive() const override { return true; }

 private:
  void show(const char* text) {
    if (m_output != nullptr) {
      char partial[4];
      size_t partialLength = 0;
      writeConsoleText(m_output, text, strlen(text), partial, partialLength);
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

LineSource* newConsoleWindowPrompt() {
  return new ConsoleWindowPrompt();
}

#endif
