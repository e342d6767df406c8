/*
 * Writes UTF-8 to a Windows console as UTF-16 through WriteConsoleW, and compiles only on Windows.
 * consoleHandleOf tells whether a FILE is a console. writeConsoleText is fed successive buffers
 * and keeps a character split between two of them in partial until its remaining bytes arrive.
 * writeWide converts and writes in pieces cut at character boundaries.
 */
#include "text/windows_console_output.h"

#if defined(_WIN32)
#include <io.h>
#include <string.h>
#include <windows.h>

namespace {

// How many of count bytes make whole UTF-8 characters; the rest begin one.
size_t wholeCharacters(const char* bytes, size_t count) {
  // Looks back at most three bytes for the lead of the last character; e.g. five bytes ending E2
  // 82 find E2 two back, which needs three, so 3 bytes are whole.
  for (size_t back = 1; back <= 3 && back <= count; ++back) {
    const auto byte = static_cast<unsigned char>(bytes[count - back]);
    if ((byte & 0xC0U) == 0x80U) continue;  // a following byte: look further back
    const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? count - back : count;
  }
  // Three following bytes with no lead among them, or a count of zero, leave count as it is.
  return count;
}

bool writeWide(HANDLE console, const char* bytes, size_t count) {
  wchar_t wide[4096];
  while (count > 0) {
    // 2048 bytes become at most 2048 UTF-16 units, well inside wide. Cutting at a whole character
    // keeps a sequence from being split between two conversions.
    size_t piece = count < 2048 ? count : wholeCharacters(bytes, 2048);
    if (piece == 0) piece = count < 2048 ? count : 2048;
    const int units = MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(piece), wide, 4096);
    // WriteConsoleW may write fewer units than asked, so the loop resumes where it stopped. A
    // write of zero ends it as a failure instead of looping forever.
    for (int done = 0; done < units;) {
      DWORD wrote = 0;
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

}  // namespace

void* consoleHandleOf(FILE* file) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  DWORD mode = 0;
  // GetConsoleMode succeeds only on a console handle, so a redirected file or pipe gives null.
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

bool writeConsoleText(void* console, const char* bytes, size_t count, char* partial,
                      size_t& partialLength) {
  if (partialLength > 0) {
    const auto lead = static_cast<unsigned char>(partial[0]);
    const size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Takes only following bytes, up to the lead's length; a byte that cannot continue leaves
    // partial short, and partial is then written as it is.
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
  // Up to three bytes of a cut character wait in partial for the next call.
  memcpy(partial, bytes + whole, count - whole);
  partialLength = count - whole;
  return true;
}

void enableColourSequences(void* console) {
  DWORD mode = 0;
  if (GetConsoleMode(console, &mode)) {
    // Keeps the current mode and adds the flag; a failure of either call is ignored.
    SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  }
}

#endif
