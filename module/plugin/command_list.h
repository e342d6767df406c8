// Every command of TavixStringCmds, in the order the host lists them: the
// one list the plug-in creates its commands from.
#pragma once

#include "commands/compare_search.h"
#include "commands/substring.h"
#include "commands/test_print.h"
#include "commands/token.h"
#include "commands/token_array.h"
#include "frame/command_list.h"

using ModuleCommands =
    CommandList<StrCompareCmd, StrFindCmd, StrLeftCmd, StrLengthCmd, StrMidCmd, StrReplaceCmd,
                StrRightCmd, StrReverseFindCmd, StrTokCmd, StrTokArrayCmd, TestPrintCmd>;
