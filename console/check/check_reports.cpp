/*
 * Checks and opens the JUnit and TAP report files of a check run. Both paths are checked before
 * either file is opened, so a refused path means neither report is opened. A path is refused when
 * it is an existing script under check, an existing file with a script name, or, for the JUnit
 * path, the same target as the TAP path. Each opened report is owned by its CheckReports field and
 * also listed in all.
 */
#include "check/check_reports.h"

#include <string.h>

#include "check/junit_report.h"
#include "check/suite_files.h"
#include "check/tap_report.h"
#include "hstring.h"
#include "system/system_files.h"
#include "text/console_error.h"

namespace {

// Where path's file name begins, after its last slash (or backslash).
size_t fileNameStart(const char* path) {
  // For example, "out/r.xml" gives 4 and "r.xml" gives 0.
  size_t start = 0;
  for (size_t at = 0; path[at] != '\0'; ++at) {
    if (path[at] == '/' || path[at] == '\\') start = at + 1;
  }
  return start;
}

// Whether a and b lead to one file, existing or still to be made: the same
// file, or the same name in the same folder.
bool oneTarget(const char* a, const char* b) {
  if (strcmp(a, b) == 0 || isSameFile(a, b)) return true;
  const size_t aName = fileNameStart(a);
  const size_t bName = fileNameStart(b);
  if (strcmp(a + aName, b + bName) != 0) return false;
  // Left(aName) keeps the trailing slash, as in "out/", and a bare name stands in the current
  // folder, so "r.xml" and "./r.xml" name one target when both folders are the same.
  const HString aFolder = aName == 0 ? HString(".") : HString(a).Left(aName);
  const HString bFolder = bName == 0 ? HString(".") : HString(b).Left(bName);
  return isSameFile(aFolder, bFolder);
}

// Why a report may not be written at path, or null.
const char* refusal(const char* path, const char* otherReport, const TArray<const char*>& scripts) {
  // The script checks apply only when notRegularFile has nothing to say against path; the clash
  // with the other report is checked either way.
  const bool exists = notRegularFile(path) == nullptr;
  for (int i = 0; exists && i < scripts.count(); ++i) {
    if (isSameFile(path, scripts[i])) return "it is a script being checked";
  }
  if (exists && isScriptName(path))
    return "it is a script (*.tavix, *.md), which the report would overwrite";
  // Only the JUnit path gets tapPath; one check covers the pair because oneTarget compares both
  // ways alike.
  if (otherReport != nullptr && oneTarget(path, otherReport)) return "--tap names it too";
  return nullptr;
}

}  // namespace

bool openCheckReports(const char* junitPath, const char* tapPath,
                      const TArray<const char*>& scripts, CheckReports& reports, TextOutput& err) {
  const char* options[] = {"--junit", "--tap"};
  const char* paths[] = {junitPath, tapPath};
  for (int i = 0; i < 2; ++i) {
    if (paths[i] == nullptr) continue;
    if (const char* why = refusal(paths[i], i == 0 ? tapPath : nullptr, scripts)) {
      HString what;
      what.Format("%s cannot write to", options[i]);
      reportError(err, what, paths[i], why);
      return false;
    }
  }
  for (int i = 0; i < 2; ++i) {
    if (paths[i] == nullptr) continue;
    Owned<ReportFile>& report = i == 0 ? reports.junit : reports.tap;
    // Each report is created only after both refusals passed, and the Owned slot in reports keeps
    // it alive.
    report = Owned<ReportFile>(i == 0 ? static_cast<ReportFile*>(new JunitReport())
                                      : static_cast<ReportFile*>(new TapReport()));
    HString reason;
    if (!report->open(paths[i], reason)) {
      reportError(err, "cannot write", paths[i], reason);
      return false;
    }
    // all holds borrowed pointers; junit and tap keep ownership.
    reports.all.add(report.get());
  }
  return true;
}
