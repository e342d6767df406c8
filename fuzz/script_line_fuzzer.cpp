// Feeds the console's line reader, and runs what it accepts through the
// console against the loaded module, in every mode.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "check/case_judge.h"
#include "fuzz_support.h"
#include "host/console.h"
#include "host/json_renderer.h"
#include "host/log_capture.h"
#include "host/plain_renderer.h"
#include "script/script_line.h"
#include "text/buffered_writer.h"
#include "text/memory_output.h"
#include "text/text_escape.h"

namespace {

// What writing text escaped as a script string gives, in memory.
void quote(const char* text, Escaping escaping, ByteBuffer& quoted) {
  MemoryOutput out(quoted);
  writeText(out, text, escaping);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const char* line = reinterpret_cast<const char*>(bytes);
  ScriptLine read;
  readScriptLine(line, size, size % 3 == 2, read);
  require(read.caseLength <= size && (!read.noted || read.note + read.noteLength <= line + size),
          "the case and its note lie within the line");
  for (int i = 0; read.error.IsEmpty() && i < read.words.count(); ++i) {
    if (read.words[i].kind != ScriptWord::String) continue;
    // A string written back in script syntax reads as the same string.
    ByteBuffer quoted;
    quote(read.words[i].text, Escaping::Script, quoted);
    ScriptLine again;
    readScriptLine(quoted.data(), quoted.size(), false, again);
    require(again.error.IsEmpty() && again.words.count() == 1 &&
                again.words[0].kind == ScriptWord::String &&
                std::strcmp(again.words[0].text, read.words[i].text) == 0,
            "a quoted string does not read back");
  }

  // A result of up to 2 GiB is right, and slow: lines that may ask for one
  // are only read, so that fuzzing stays fast and inside its memory limit.
  for (int i = 0; i < read.words.count(); ++i) {
    if (read.words[i].kind == ScriptWord::Integer && read.words[i].number > (1 << 20)) return 0;
  }
  static FILE* const sink = std::fopen("/dev/null", "wb");
  BufferedWriter out(sink);
  BufferedWriter err(sink);
  TArray<LogEntry> quiet;
  LogCapture capture(quiet);
  const Owned<Renderer> renderer = size % 3 == 0   ? jsonRenderer(out)
                                   : size % 3 == 1 ? plainRenderer(out, err, Palette())
                                                   : Owned<Renderer>(new CaseJudge(out, Palette()));
  Console console(fuzzedModules(), *renderer, out, err);
  ByteBuffer text;
  text.append(line, size);
  console.runLine(1, text);
  return 0;
}
