// strTrim and strPad: a string's ends, cut back or filled out. By bytes, or
// with -utf8 by characters.
#pragma once

#include "frame/command_frame.h"

// strTrim "string" [-chars VALUE] [-left] [-right] [-utf8]: the string without
// the bytes (characters) of the set at its ends.
class StrTrimCmd : public CommandFrame<StrTrimCmd> {
 public:
  static const CommandDescription kDescription;
  static CommandRun run;
};

// strPad "string" width [-fill VALUE] [-left] [-utf8]: the string filled out
// at its end (start) to width bytes (characters).
class StrPadCmd : public CommandFrame<StrPadCmd> {
 public:
  static const CommandDescription kDescription;
  static CommandRun run;
};
