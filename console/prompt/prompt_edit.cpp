// The prompt with libedit: line editing, history kept between sessions and
// Tab completion. Every byte typed reaches the line as it was typed: the
// prompt reads the terminal itself and hands libedit characters, and a byte
// that is not UTF-8 travels through libedit as a private-use character that
// stands for it.
#include <errno.h>
#include <histedit.h>
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "prompt/completion.h"
#include "prompt/history_file.h"
#include "prompt/interrupts.h"
#include "prompt/prompt.h"
#include "system/system_files.h"
#include "text/console_error.h"
#include "text/utf8.h"

namespace {

constexpr int kHistoryLines = 1000;
// A byte b from 0x80 up that is not part of a UTF-8 character travels as U+F700 + b.
constexpr wchar_t kStrayByteBase = 0xF700;

char* promptText(EditLine* /*editor*/) {
  return const_cast<char*>(kPromptText);
}

class EditingPrompt final : public LineSource {
 public:
  // Takes the editor and the history, made by libedit for it.
  EditingPrompt(EditLine* editor, History* events, ModuleSet& modules, BufferedWriter& err);
  ~EditingPrompt() override;
  EditingPrompt(const EditingPrompt&) = delete;
  EditingPrompt& operator=(const EditingPrompt&) = delete;

  bool next(ByteBuffer& line) override;
  bool isInteractive() const override { return true; }

 private:
  // What libedit calls: for each character, and for Tab.
  static int onReadCharacter(EditLine* editor, wchar_t* character);
  static unsigned char onComplete(EditLine* editor, int key);
  static EditingPrompt& of(EditLine* editor);

  // The next byte typed, looked at or taken; false at the end of input or
  // on a failed read.
  bool peekByte(unsigned char& byte);
  bool nextByte(unsigned char& byte);
  int readCharacter(wchar_t* character);
  unsigned char completeWord(EditLine* editor);
  // Keeps a line as libedit holds it in the history, and the history in its file.
  void remember(const char* text, size_t length);
  // Says why the history cannot be read or kept, the first time only.
  void tellOnce(const char* reason);

  EditLine* m_editor;
  History* m_history;
  HistEvent m_event;
  Completer m_completer;
  BufferedWriter& m_err;
  HString m_historyPath;  // empty when there is no history file to keep, or it cannot be used
  bool m_told = false;
  unsigned char m_block[4096];
  size_t m_start = 0;
  size_t m_end = 0;
  wchar_t m_pendingBytes[3];  // stand-ins still to hand over, the next one last
  int m_pending = 0;
};

EditingPrompt& EditingPrompt::of(EditLine* editor) {
  void* self = nullptr;
  el_get(editor, EL_CLIENTDATA, &self);
  return *static_cast<EditingPrompt*>(self);
}

EditingPrompt::EditingPrompt(EditLine* editor, History* events, ModuleSet& modules,
                             BufferedWriter& err)
    : m_editor(editor),
      m_history(events),
      m_event(),
      m_completer(modules),
      m_err(err),
      m_historyPath(historyPath()) {
  el_set(m_editor, EL_CLIENTDATA, this);
  el_set(m_editor, EL_PROMPT, promptText);
  el_set(m_editor, EL_EDITOR, "emacs");
  el_set(m_editor, EL_GETCFN, &EditingPrompt::onReadCharacter);
  el_set(m_editor, EL_HIST, history, m_history);
  el_set(m_editor, EL_ADDFN, "tavix-complete", "complete a command or option name",
         &EditingPrompt::onComplete);
  el_set(m_editor, EL_BIND, "^I", "tavix-complete", nullptr);
  el_source(m_editor, nullptr);  // the user's own ~/.editrc, where there is one
  history(m_history, &m_event, H_SETSIZE, kHistoryLines);
  history(m_history, &m_event, H_SETUNIQUE, 1);
  if (m_historyPath.IsEmpty() || access(m_historyPath, F_OK) != 0) return;
  if (const char* problem = notRegularFile(m_historyPath)) {
    tellOnce(problem);
  } else if (history(m_history, &m_event, H_LOAD, m_historyPath.GetStr()) < 0) {
    tellOnce(access(m_historyPath, R_OK) != 0 ? strerror(errno) : "not a history file");
  }
  // A file the prompt cannot read as its history is someone else's: it is
  // never written.
  if (m_told) m_historyPath.Empty();
}

EditingPrompt::~EditingPrompt() {
  el_end(m_editor);
  history_end(m_history);
}

void EditingPrompt::tellOnce(const char* reason) {
  if (m_told) return;
  m_told = true;
  reportError(m_err, "cannot use the history file", m_historyPath, reason);
  m_err.flush();
}

bool EditingPrompt::peekByte(unsigned char& byte) {
  while (m_start == m_end) {
    const ssize_t got = readUnlessInterrupted(0, m_block, sizeof(m_block));
    if (got <= 0) return false;  // errno tells EINTR (Ctrl-C) from the end
    m_start = 0;
    m_end = static_cast<size_t>(got);
  }
  byte = m_block[m_start];
  return true;
}

bool EditingPrompt::nextByte(unsigned char& byte) {
  if (!peekByte(byte)) return false;
  ++m_start;
  return true;
}

int EditingPrompt::onReadCharacter(EditLine* editor, wchar_t* character) {
  return of(editor).readCharacter(character);
}

int EditingPrompt::readCharacter(wchar_t* character) {
  if (m_pending > 0) {
    *character = m_pendingBytes[--m_pending];
    return 1;
  }
  unsigned char bytes[4];
  errno = 0;
  if (!nextByte(bytes[0])) return errno == 0 ? 0 : -1;
  // The bytes the first one announces, as long as they follow as they should.
  const size_t length = utf8SequenceLength(bytes[0]);
  size_t taken = 1;
  while (taken < length && peekByte(bytes[taken]) && (bytes[taken] & 0xC0U) == 0x80U) {
    ++taken;
    ++m_start;
  }
  uint32_t value = 0;
  if (decodeUtf8(bytes, bytes + taken, value) != length || length == 0 ||
      (value >= 0xF780 && value <= 0xF7FF)) {
    // Not a character (or one that looks like a stand-in): each byte travels
    // as its stand-in, the first now.
    for (size_t i = taken - 1; i >= 1; --i) m_pendingBytes[m_pending++] = kStrayByteBase + bytes[i];
    *character = static_cast<wchar_t>(kStrayByteBase + bytes[0]);
    return 1;
  }
  *character = static_cast<wchar_t>(value);
  return 1;
}

unsigned char EditingPrompt::onComplete(EditLine* editor, int /*key*/) {
  return of(editor).completeWord(editor);
}

unsigned char EditingPrompt::completeWord(EditLine* editor) {
  const LineInfo* typed = el_line(editor);
  const auto cursor = static_cast<size_t>(typed->cursor - typed->buffer);
  TArray<const char*> matches;
  const size_t wordStart = m_completer.complete(typed->buffer, cursor, matches);
  const size_t typedLength = cursor - wordStart;
  if (matches.count() == 0) return CC_REFRESH_BEEP;
  HString insertion;
  if (matches.count() == 1) {
    insertion.Format("%s ", matches[0] + typedLength);
  } else {
    const size_t common = commonPrefixLength(matches);
    if (common > typedLength) {
      insertion = matches[0] + typedLength;
      insertion = insertion.Left(common - typedLength);
    } else {
      fputs("\n", stdout);
      for (int i = 0; i < matches.count(); ++i)
        fprintf(stdout, "%s%s", i == 0 ? "" : "  ", matches[i]);
      fputs("\n", stdout);
      return CC_REDISPLAY;
    }
  }
  el_insertstr(editor, insertion);
  return CC_REFRESH;
}

void EditingPrompt::remember(const char* text, size_t length) {
  if (length == 0) return;
  HString entry;
  memcpy(entry.GetBuffer(static_cast<int>(length)), text, length);
  entry.ReleaseBuffer(static_cast<int>(length));
  history(m_history, &m_event, H_ENTER, entry.GetStr());
  if (m_historyPath.IsEmpty()) return;  // kept for this session only
  HString reason;
  errno = 0;
  if (!makeFoldersFor(m_historyPath, reason)) {
    tellOnce(reason);
  } else if (history(m_history, &m_event, H_SAVE, m_historyPath.GetStr()) < 0) {
    tellOnce(errno != 0 ? strerror(errno) : "it cannot be written");
  }
}

// The bytes of what libedit hands back, each stand-in for a stray byte
// turned back into that byte.
void takeTyped(const char* text, size_t length, ByteBuffer& line) {
  for (size_t at = 0; at < length;) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text + at);
    // U+F780..U+F7FF is EF 9E 80 .. EF 9F BF in UTF-8.
    if (length - at >= 3 && bytes[0] == 0xEF && (bytes[1] == 0x9E || bytes[1] == 0x9F) &&
        (bytes[2] & 0xC0U) == 0x80U) {
      line.append(static_cast<char>(((bytes[1] & 0x01U) << 6) | (bytes[2] & 0x3FU) | 0x80U));
      at += 3;
      continue;
    }
    line.append(text[at++]);
  }
}

bool EditingPrompt::next(ByteBuffer& line) {
  line.clear();
  for (;;) {
    takeInterrupt();
    int count = 0;
    const char* got = el_gets(m_editor, &count);
    if (got != nullptr) {
      const auto length =
          static_cast<size_t>(count > 0 && got[count - 1] == '\n' ? count - 1 : count);
      takeTyped(got, length, line);
      remember(got, length);
      return true;
    }
    if (count < 0 && errno == EINTR && takeInterrupt()) {  // Ctrl-C: a new, empty line
      fputs("\n", stdout);
      continue;
    }
    // The end of input, or a terminal that went away: a line typed so far
    // still counts (libedit starts the next line empty).
    const LineInfo* typed = el_line(m_editor);
    const auto length = static_cast<size_t>(typed->lastchar - typed->buffer);
    takeTyped(typed->buffer, length, line);
    remember(typed->buffer, length);
    return line.size() > 0;
  }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// libedit keeps its own copies of the names EL_ADDFN binds (made with
// wcsdup) until the process ends; LeakSanitizer is told so.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:wcsdup\n";
}
#endif

// What libedit may need to start, with room to spare: it takes some tens of KiB.
const size_t kEditorRoom = 1 << 20;

LineSource* newEditingPrompt(ModuleSet& modules, BufferedWriter& err) {
  // A terminal that cannot move the cursor gets the plain prompt.
  const char* terminal = getenv("TERM");
  if (terminal == nullptr || terminal[0] == '\0' || strcmp(terminal, "dumb") == 0) return nullptr;
  // libedit shows and hands back characters in the locale's encoding: UTF-8
  // it must be, whatever the user's locale says of the rest.
  if (setlocale(LC_CTYPE, "C.UTF-8") == nullptr && setlocale(LC_CTYPE, "C.utf8") == nullptr) {
    return nullptr;
  }
  // libedit does not check every allocation it makes while it starts, and
  // dies on one that fails: it starts only with room to spare. Short of
  // memory, the plain prompt serves.
  void* room = malloc(kEditorRoom);
  if (room == nullptr) return nullptr;
  free(room);
  EditLine* editor = el_init("tavix-host", stdin, stdout, stderr);
  History* events = history_init();
  if (editor == nullptr || events == nullptr) {
    if (editor != nullptr) el_end(editor);
    if (events != nullptr) history_end(events);
    return nullptr;
  }
  try {
    return new EditingPrompt(editor, events, modules, err);
  } catch (...) {
    el_end(editor);
    history_end(events);
    throw;
  }
}
