// strMatch "pattern" "string" [-noCase] [-utf8]: 1 when the whole string
// matches the glob pattern (glob_pattern.h), else 0.
#pragma once

#include "frame/command_frame.h"

class StrMatchCmd : public CommandFrame<StrMatchCmd> {
 public:
  static const CommandDescription kDescription;
  static CommandRun run;
};
