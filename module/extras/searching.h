// strCount, strStartsWith, strEndsWith and strFindLast: questions about where
// a string stands in another, answered with an integer.
#pragma once

#include "frame/command_frame.h"

// strCount "string" "subString": occurrences that do not overlap, from the left.
class StrCountCmd : public CommandFrame<StrCountCmd> {
 public:
  static const CommandDescription kDescription;
  static CommandRun run;
};

// strStartsWith "string" "prefix" [-noCase]: 1 or 0.
class StrStartsWithCmd : public CommandFrame<StrStartsWithCmd> {
 public:
  static const CommandDescription kDescription;
  static CommandRun run;
};

// strEndsWith "string" "suffix" [-noCase]: 1 or 0.
class StrEndsWithCmd : public CommandFrame<StrEndsWithCmd> {
 public:
  static const CommandDescription kDescription;
  static CommandRun run;
};

// strFindLast "string" "subString": where the last occurrence begins, or -1.
class StrFindLastCmd : public CommandFrame<StrFindLastCmd> {
 public:
  static const CommandDescription kDescription;
  static CommandRun run;
};
