// Every command of the module, in the order the host lists them. This is the
// one list: the plug-in creates its commands from it, and the slot audit
// lays out the classes it names.
#pragma once

#include "command.h"
#include "commands/compare_search.h"
#include "commands/substring.h"
#include "commands/test_print.h"
#include "commands/token.h"
#include "commands/token_array.h"

template <class CommandClass>
Command* createCommand() {
  return new CommandClass();
}

// A list of command classes: one function per class that makes a new object of it.
template <class... Commands>
struct CommandList {
  static constexpr Command* (*const kCreate[])() = {&createCommand<Commands>...};
};

using ModuleCommands =
    CommandList<StrCompareCmd, StrFindCmd, StrLeftCmd, StrLengthCmd, StrMidCmd, StrReplaceCmd,
                StrRightCmd, StrReverseFindCmd, StrTokCmd, StrTokArrayCmd, TestPrintCmd>;
