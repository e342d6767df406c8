// A check run: every script case of the files and folders given (or of the
// -e lines, or of standard input) is run and compared with its note. Each
// file gets its summary line, and a run of several files a total line such
// as "3 files, 5 cases, 1 differs". Each file runs with commands of its own,
// so that one file's strTok walk never reaches into the next.
#pragma once

#include "check/report_file.h"
#include "host/module_set.h"
#include "hstring.h"
#include "script/line_source.h"
#include "tarray.h"
#include "text/buffered_writer.h"
#include "text/colour.h"

struct CheckSettings {
  const TArray<const char*>* paths;  // scripts and folders
  bool update = false;               // rewrite the notes of cases that differ
  Palette colours;
  const TArray<ReportFile*>* reports = nullptr;  // told of every file and case
  const TArray<HString>* modulePaths =
      nullptr;  // each file's commands come from new plug-ins of them
};

// Checks the files and folders settings.paths names; returns the exit
// status: 0 when every case passes, 1 when any differs or a file holds no
// case, 2 when a file cannot be read or rewritten (the others still run).
int checkFiles(const CheckSettings& settings, BufferedWriter& out, BufferedWriter& err);

// Checks the lines of one source that is no file (-e lines, standard input)
// with the commands of modules; source names it in the report.
int checkLines(LineSource& lines, const char* source, ModuleSet& modules,
               const CheckSettings& settings, BufferedWriter& out, BufferedWriter& err);
