// The prompt without line editing: the terminal's own line discipline edits
// the line, and each line is read as Enter ends it.
#include <errno.h>
#include <string.h>

#include "prompt/prompt.h"

#if !defined(_WIN32)
#include <unistd.h>

#include "prompt/interrupts.h"

namespace {

// The longest line the system's terminal driver passes whole; it cuts longer ones.
constexpr size_t kTerminalLineLimit = 4095;

void writeToTerminal(const char* text) {
  for (size_t left = strlen(text); left > 0;) {
    const ssize_t wrote = write(1, text, left);
    if (wrote <= 0 && errno != EINTR) return;
    if (wrote > 0) {
      text += wrote;
      left -= static_cast<size_t>(wrote);
    }
  }
}

class PlainPrompt final : public LineSource {
 public:
  bool next(ByteBuffer& line) override;
  const char* failure() const override { return m_failure; }
  const char* lineProblem() const override { return m_lineProblem; }
  bool isInteractive() const override { return true; }

 private:
  char m_block[4096];
  size_t m_start = 0;
  size_t m_end = 0;
  bool m_ended = false;
  const char* m_failure = nullptr;
  const char* m_lineProblem = nullptr;
};

bool PlainPrompt::next(ByteBuffer& line) {
  line.clear();
  m_lineProblem = nullptr;
  if (m_ended) return false;
  takeInterrupt();  // a Ctrl-C from before the prompt shows is not this line's
  writeToTerminal(kPromptText);
  for (;;) {
    if (m_start == m_end) {
      const ssize_t got = readUnlessInterrupted(0, m_block, sizeof(m_block));
      if (got < 0 && errno == EINTR) {
        if (takeInterrupt()) {  // Ctrl-C: the line typed so far goes, a new prompt comes
          line.clear();
          writeToTerminal("\n");
          writeToTerminal(kPromptText);
        }
        continue;
      }
      if (got <= 0) {  // the end of input, or a terminal that went away: a line typed still counts
        m_ended = true;
        if (got < 0 && errno != EIO) m_failure = strerror(errno);
        return line.size() > 0;
      }
      m_start = 0;
      m_end = static_cast<size_t>(got);
    }
    const char* from = m_block + m_start;
    const auto* feed = static_cast<const char*>(memchr(from, '\n', m_end - m_start));
    const size_t count = feed == nullptr ? m_end - m_start : static_cast<size_t>(feed - from);
    line.append(from, count);
    m_start += count + (feed != nullptr ? 1 : 0);
    if (feed == nullptr) continue;
    if (line.size() >= kTerminalLineLimit) {
      m_lineProblem =
          "the terminal cuts lines of 4095 bytes and more; give such a line in a script";
    }
    return true;
  }
}

}  // namespace

LineSource* newPlainPrompt() {
  return new PlainPrompt();
}

#endif
