// strUpper and strLower: ASCII letters in the other case, every other byte as
// it is, so that text in any encoding keeps its bytes.
#pragma once

#include "frame/command_frame.h"

// strUpper "string": a to z become A to Z.
class StrUpperCmd : public CommandFrame<StrUpperCmd> {
 public:
  static const CommandDescription kDescription;
  static CommandRun run;
};

// strLower "string": A to Z become a to z.
class StrLowerCmd : public CommandFrame<StrLowerCmd> {
 public:
  static const CommandDescription kDescription;
  static CommandRun run;
};
