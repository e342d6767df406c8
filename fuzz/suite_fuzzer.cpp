// Reads any bytes as a script or as Markdown (the first byte chooses), finds
// its cases, checks them and rewrites the notes of those that differ, as
// --check --update does. Finding never crashes or reads out of bounds; the
// rewritten text keeps every byte outside the notes it changed, and checked
// again, only the cases left alone differ.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "check/case_judge.h"
#include "check/note_updates.h"
#include "fuzz_support.h"
#include "host/console.h"
#include "host/log_capture.h"
#include "host/module_set.h"
#include "script/text_lines.h"
#include "text/buffered_writer.h"

namespace {

// Checks text with commands of their own, so that strTok walks start afresh.
// (The default session keeps the module loaded, with its coverage counters.)
void check(const char* text, size_t length, bool markdown, CaseJudge& judge) {
  fuzzedModules();
  static FILE* const sink = std::fopen("/dev/null", "wb");
  BufferedWriter out(sink);
  BufferedWriter err(sink);
  TArray<HString> paths;
  paths.add(defaultModulePath(kCommandsModuleFile));
  paths.add(defaultModulePath(kExtrasModuleFile));
  HString error;
  const Owned<ModuleSet> modules = ModuleSet::open(paths, error);
  require(static_cast<bool>(modules), "the modules load");
  Console console(*modules, judge, out, err);
  TextLines lines(text, length, false);
  console.run(lines, "fuzz", true, markdown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  const bool markdown = (bytes[0] & 1) != 0;
  const char* text = reinterpret_cast<const char*>(bytes) + 1;
  const size_t length = size - 1;
  TArray<LogEntry> quiet;
  LogCapture capture(quiet);
  static FILE* const sink = std::fopen("/dev/null", "wb");
  BufferedWriter out(sink);
  ScriptText script;
  script.text.append(text, length);
  NoteUpdates updates(nullptr, script, out, out, Palette());
  CaseJudge first(out, Palette());
  first.addListener(&updates);
  check(text, length, markdown, first);

  ByteBuffer updated;
  updates.apply(updated);
  size_t from = 0;
  size_t to = 0;
  for (int i = 0; i < updates.edits().count(); ++i) {
    const NoteEdit& edit = updates.edits()[i];
    require(edit.offset >= from && edit.offset + edit.length <= length, "an edit lies in the text");
    require(std::memcmp(text + from, updated.data() + to, edit.offset - from) == 0,
            "the bytes between notes stay as they were");
    to += edit.offset - from + (edit.length == 0 ? 1 : 0) +
          static_cast<size_t>(edit.text.GetLength());
    from = edit.offset + edit.length;
  }
  require(updated.size() - to == length - from &&
              std::memcmp(text + from, updated.data() + to, length - from) == 0,
          "the bytes after the last note stay as they were");

  CaseJudge second(out, Palette());
  check(updated.data(), updated.size(), markdown, second);
  require(second.casesRun() == first.casesRun(), "the updated text holds the same cases");
  require(second.casesDiffering() == updates.leftAlone(),
          "after the update only the cases left alone differ");
  return 0;
}
