#include "check/check_run.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "check/check_renderer.h"
#include "check/note_edit.h"
#include "check/suite_files.h"
#include "host/console.h"
#include "script/file_lines.h"
#include "script/markdown_blocks.h"
#include "script/script_text.h"
#include "script/text_lines.h"
#include "system/file_rewrite.h"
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

// The file's summary line, and its counts added to the tally.
void summarize(BufferedWriter& out, const char* name, const CheckRenderer& renderer,
               const char* failure, int updated, bool update, Tally& tally) {
  const int cases = renderer.casesRun();
  const int differing = renderer.casesDiffering();
  ++tally.files;
  tally.cases += cases;
  tally.differing += differing;
  tally.updated += updated;
  tally.leftDiffering += differing - updated;
  writeText(out, name, Escaping::Message);
  if (failure != nullptr) {
    ++tally.unreadable;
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

// Rewrites the notes the renderer marked; returns how many, or -1 when the
// file cannot be rewritten (said on err).
int rewriteNotes(const char* name, const ScriptText& script, const CheckRenderer& renderer,
                 BufferedWriter& err) {
  const TArray<NoteEdit>& edits = renderer.edits();
  if (edits.count() == 0) return 0;
  ByteBuffer text;
  applyNoteEdits(script.text.data(), script.text.size(), edits, text);
  ByteBuffer bytes;
  if (!encodeScriptText(script, text, bytes)) {
    reportError(err, "cannot update", name, "it holds text that is not valid UTF-16");
    return -1;
  }
  HString reason;
  if (!rewriteFile(name, bytes.data(), bytes.size(), reason)) {
    reportError(err, "cannot update", name, reason);
    return -1;
  }
  return edits.count();
}

// Checks one file with commands of its own.
void checkFile(const char* name, const CheckSettings& settings, BufferedWriter& out,
               BufferedWriter& err, Tally& tally) {
  HString error;
  const Owned<PluginSession> session = PluginSession::open(settings.modulePath, error);
  if (!session) {
    reportError(err, error);
    tally.cannotGoOn = true;
    return;
  }
  CheckRenderer renderer(out, settings.colours, settings.update);
  for (int i = 0; i < settings.reports.count(); ++i) renderer.addReport(settings.reports[i]);
  Console console(*session, renderer, out, err);
  const bool markdown = isMarkdownName(name);
  HString reason;
  const char* failure = nullptr;
  int updated = 0;
  if (settings.update) {
    ScriptText script;
    if (!readScriptText(name, script, reason)) {
      failure = reason;
      renderer.beginSource(name, true);
      renderer.endSource(failure);
    } else {
      TextLines lines(script.text.data(), script.text.size(),
                      script.encoding != ScriptText::Encoding::Utf8);
      console.run(lines, name, true, markdown);
      updated = rewriteNotes(name, script, renderer, err);
      if (updated < 0) {
        tally.cannotGoOn = true;
        updated = 0;
      }
    }
  } else {
    const char* notFile = notRegularFile(name);
    const OwnedFile file(notFile == nullptr ? openForReading(name) : nullptr);
    if (!file) {
      reason = notFile != nullptr ? notFile : strerror(errno);
      failure = reason;
      renderer.beginSource(name, true);
      renderer.endSource(failure);
    } else {
      FileLines lines(fileno(file.get()));
      console.run(lines, name, true, markdown);
      failure = lines.failure();
      if (failure != nullptr) reason = failure;
      failure = failure != nullptr ? reason.GetStr() : nullptr;
    }
  }
  summarize(out, name, renderer, failure, updated, settings.update, tally);
  if (failure != nullptr) {
    out.flush();
    reportError(err, "cannot read", name, failure);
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
  for (int i = 0; i < settings.reports.count(); ++i) {
    if (const char* failure = settings.reports[i]->finish()) {
      reportError(err, "cannot write the report", nullptr, failure);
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
      checkFile(path, settings, out, err, tally);
      continue;
    }
    severalFiles = true;
    TArray<HString> files;
    HString reason;
    if (!collectScripts(path, files, reason)) {
      ++tally.unreadable;
      reportError(err, "cannot read", reason);
      continue;
    }
    if (files.count() == 0) {
      writeText(out, path, Escaping::Message);
      out << ": no scripts found\n";
      ++tally.withoutCases;
    }
    for (int f = 0; f < files.count() && !tally.cannotGoOn; ++f) {
      checkFile(files[f], settings, out, err, tally);
    }
  }
  if (severalFiles && !tally.cannotGoOn) writeTotal(out, tally);
  if (!finishReports(settings, err)) tally.cannotGoOn = true;
  return tally.exitStatus();
}

int checkLines(LineSource& lines, const char* source, PluginSession& session,
               const CheckSettings& settings, BufferedWriter& out, BufferedWriter& err) {
  Tally tally;
  CheckRenderer renderer(out, settings.colours, false);
  for (int i = 0; i < settings.reports.count(); ++i) renderer.addReport(settings.reports[i]);
  Console console(session, renderer, out, err);
  console.run(lines, source, false, false);
  summarize(out, source, renderer, lines.failure(), 0, false, tally);
  if (lines.failure() != nullptr) {
    out.flush();
    reportError(err, "cannot read", source, lines.failure());
  }
  if (!finishReports(settings, err)) tally.cannotGoOn = true;
  return tally.exitStatus();
}
