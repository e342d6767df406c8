// The reports a check run is asked for (--junit FILE, --tap FILE), made ready
// before anything runs. A report never takes the place of a script: a path
// that names a file being checked, or an existing file --check would take as
// a script (*.tavix, *.md), is refused, as is one path given for both.
#pragma once

#include "check/report_file.h"
#include "system/owned.h"
#include "tarray.h"
#include "text/text_output.h"

struct CheckReports {
  Owned<ReportFile> junit;
  Owned<ReportFile> tap;
  TArray<ReportFile*> all;  // those asked for, to be told of each case
};

// Makes ready the reports at junitPath and tapPath (null: not asked for),
// where scripts are the paths to check. False, with the reason said on err,
// when one is refused or cannot be written there; nothing is written then.
bool openCheckReports(const char* junitPath, const char* tapPath,
                      const TArray<const char*>& scripts, CheckReports& reports, TextOutput& err);
