// strRepeat, strReverse and strJoin: new strings built from the parts given.
#pragma once

#include "frame/command_frame.h"

// strRepeat "string" count: the string count times.
class StrRepeatCmd : public CommandFrame<StrRepeatCmd> {
 public:
  static const CommandDescription kDescription;
  static CommandRun run;
};

// strReverse "string" [-utf8]: the bytes (characters) in reverse order.
class StrReverseCmd : public CommandFrame<StrReverseCmd> {
 public:
  static const CommandDescription kDescription;
  static CommandRun run;
};

// strJoin array "separator": the array's strings with the separator between them.
class StrJoinCmd : public CommandFrame<StrJoinCmd> {
 public:
  static const CommandDescription kDescription;
  static CommandRun run;
};
