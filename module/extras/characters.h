// strCharLength and strCharMid: lengths and slices of UTF-8 text counted in
// characters. Text that is not valid UTF-8 is refused, never cut apart.
#pragma once

#include "frame/command_frame.h"

// strCharLength "string": how many characters.
class StrCharLengthCmd : public CommandFrame<StrCharLengthCmd> {
 public:
  static const CommandDescription kDescription;
  static CommandRun run;
};

// strCharMid "string" firstIndex count: count characters from character
// firstIndex; a count of -1 takes everything to the end.
class StrCharMidCmd : public CommandFrame<StrCharMidCmd> {
 public:
  static const CommandDescription kDescription;
  static CommandRun run;
};
