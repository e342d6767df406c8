#include "check/check_run.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "check/case_judge.h"
#include "check/note_updates.h"
#include "check/suite_files.h"
#include "host/console.h"
#include "script/file_lines.h"
#include "script/markdown_blocks.h"
#include "script/script_text.h"
#include "script/text_lines.h"
#include "system/owned.h"
#include "system/system_files.h"
#include "text/console_error.h"
#include "text/text_escape.h"

namespace {

// What a run found, file by file and in all.
struct Tally {
  int files = 0;
  int cases = 0;
  int differing = 0;
  int updated = 0;
  int leftDiffering = 0;  // cases that differ and were not rewritten
  int withoutCases = 0;
  int unreadable = 0;
  bool cannotGoOn = false;

  int exitStatus() const {
    if (cannotGoOn || unreadable > 0) return kCannotRun;
    return leftDiffering > 0 || withoutCases > 0 ? kSomeFailed : kAllRan;
  }
};

const char* plural(int count, const char* one, const char* many) {
  return count == 1 ? one : many;
}

// The file's summary line, and its counts added to the tally. A file that
// could not be opened has no summary: the message that says why is its one line.
void summarize(BufferedWriter& out, const char* name, const CaseJudge& judge, const char* failure,
               bool opened, int updated, bool update, Tally& tally) {
  const int cases = judge.casesRun();
  const int differing = judge.casesDiffering();
  ++tally.files;
  tally.cases += cases;
  tally.differing += differing;
  tally.updated += updated;
  tally.leftDiffering += differing - updated;
  if (failure != nullptr) ++tally.unreadable;
  if (!opened) return;
  writeText(out, name, Escaping::Message);
  if (failure != nullptr) {
    out << ": reading stopped after " << cases << " cases, " << differing << " of them differing\n";
    return;
  }
  if (cases == 0) {
    ++tally.withoutCases;
    out << ": no cases found\n";
    return;
  }
  if (differing == 0) {
    out << ": " << cases << " cases as expected";
  } else {
    out << ": " << differing << " of " << cases << " cases differ";
  }
  if (update && differing > 0)
    out << "; " << updated << plural(updated, " note", " notes") << " updated";
  out << '\n';
}

// The cases of the file at name, as lines: for --update read whole into
// script, which is rewritten from them (a regular file only); otherwise read
// as they come, through file. A path the user named may be any stream that
// can be read (a pipe, a process substitution, /dev/stdin); one found in a
// folder must be a regular file, since a pipe there would stall the run.
// False with the reason when the file cannot be read, and what fails.
bool openCases(const char* name, bool named, bool update, ScriptText& script, OwnedFile& file,
               Owned<LineSource>& lines, HString& reason, const char*& what) {
  what = "cannot read";
  if (update || !named) {
    if (const char* problem = notRegularFile(name)) {
      if (update) what = "cannot update";
      reason = problem;
      return false;
    }
  }
  if (update) {
    if (!readScriptText(name, script, reason)) return false;
    lines = Owned<LineSource>(new TextLines(script.text.data(), script.text.size(),
                                            script.encoding != ScriptText::Encoding::Utf8));
    return true;
  }
  file = OwnedFile(openForReading(name));
  if (!file) {
    reason = strerror(errno);
    return false;
  }
  lines = Owned<LineSource>(new FileLines(fileno(file.get())));
  return true;
}

// Checks one file with commands of its own; named when the user gave its path.
void checkFile(const char* name, bool named, const CheckSettings& settings, BufferedWriter& out,
               BufferedWriter& err, Tally& tally) {
  HString error;
  const Owned<ModuleSet> modules = ModuleSet::open(*settings.modulePaths, error);
  if (!modules) {
    reportError(err, error);
    tally.cannotGoOn = true;
    return;
  }
  CaseJudge judge(out, settings.colours);
  for (int i = 0; i < settings.reports->count(); ++i) judge.addListener((*settings.reports)[i]);
  ScriptText script;
  OwnedFile file;
  Owned<LineSource> lines;
  HString reason;
  NoteUpdates updates(name, script, out, err, settings.colours);
  if (settings.update) judge.addListener(&updates);
  const char* failure = nullptr;
  const char* what = nullptr;
  const bool opened = openCases(name, named, settings.update, script, file, lines, reason, what);
  if (!opened) {
    failure = reason;
    judge.beginSource(name, true);
    judge.endSource(failure);
  } else {
    Console console(*modules, judge, out, err);
    console.run(*lines, name, true, isMarkdownName(name));
    if (lines->failure() != nullptr) {
      reason = lines->failure();
      failure = reason;
    }
  }
  if (updates.failed()) tally.cannotGoOn = true;
  summarize(out, name, judge, failure, opened, updates.updated(), settings.update, tally);
  if (failure != nullptr) {
    out.flush();
    reportError(err, what, name, failure);
    err.flush();
  }
}

void writeTotal(BufferedWriter& out, const Tally& tally) {
  out << tally.files << plural(tally.files, " file, ", " files, ") << tally.cases
      << plural(tally.cases, " case, ", " cases, ") << tally.differing
      << plural(tally.differing, " differs", " differ");
  if (tally.updated > 0)
    out << ", " << tally.updated << plural(tally.updated, " note", " notes") << " updated";
  if (tally.withoutCases > 0) out << ", " << tally.withoutCases << " without cases";
  if (tally.unreadable > 0) out << ", " << tally.unreadable << " unreadable";
  out << '\n';
}

// Finishes the reports; false when one cannot be written (said on err).
bool finishReports(const CheckSettings& settings, BufferedWriter& err) {
  bool written = true;
  for (int i = 0; i < settings.reports->count(); ++i) {
    if (const char* failure = (*settings.reports)[i]->finish()) {
      reportError(err, "cannot write", (*settings.reports)[i]->path(), failure);
      written = false;
    }
  }
  return written;
}

}  // namespace

int checkFiles(const CheckSettings& settings, BufferedWriter& out, BufferedWriter& err) {
  Tally tally;
  bool severalFiles = settings.paths->count() > 1;
  for (int p = 0; p < settings.paths->count() && !tally.cannotGoOn; ++p) {
    const char* path = (*settings.paths)[p];
    if (!isFolder(path)) {
      checkFile(path, true, settings, out, err, tally);
      continue;
    }
    severalFiles = true;
    TArray<HString> files;
    TArray<HString> unreadable;
    collectScripts(path, files, unreadable);
    for (int u = 0; u < unreadable.count(); ++u) {
      ++tally.unreadable;
      reportError(err, "cannot read", unreadable[u]);
    }
    if (files.count() == 0 && unreadable.count() == 0) {
      writeText(out, path, Escaping::Message);
      out << ": no scripts found\n";
      ++tally.withoutCases;
    }
    for (int f = 0; f < files.count() && !tally.cannotGoOn; ++f) {
      checkFile(files[f], false, settings, out, err, tally);
    }
  }
  if (severalFiles && !tally.cannotGoOn) writeTotal(out, tally);
  if (!finishReports(settings, err)) tally.cannotGoOn = true;
  return tally.exitStatus();
}

int checkLines(LineSource& lines, const char* source, ModuleSet& modules,
               const CheckSettings& settings, BufferedWriter& out, BufferedWriter& err) {
  Tally tally;
  CaseJudge judge(out, settings.colours);
  for (int i = 0; i < settings.reports->count(); ++i) judge.addListener((*settings.reports)[i]);
  Console console(modules, judge, out, err);
  console.run(lines, source, false, false);
  summarize(out, source, judge, lines.failure(), true, 0, false, tally);
  if (lines.failure() != nullptr) {
    out.flush();
    reportError(err, "cannot read", source, lines.failure());
  }
  if (!finishReports(settings, err)) tally.cannotGoOn = true;
  return tally.exitStatus();
}
