// Every command of TavixStringExtras, in the order the host lists them: the
// one list the plug-in creates its commands from.
#pragma once

#include "extras/building.h"
#include "extras/case_conversion.h"
#include "extras/characters.h"
#include "extras/glob_match.h"
#include "extras/searching.h"
#include "extras/trimming.h"
#include "frame/command_list.h"

using ExtrasCommands =
    CommandList<StrUpperCmd, StrLowerCmd, StrTrimCmd, StrRepeatCmd, StrReverseCmd, StrJoinCmd,
                StrMatchCmd, StrCountCmd, StrStartsWithCmd, StrEndsWithCmd, StrFindLastCmd,
                StrCharLengthCmd, StrCharMidCmd, StrPadCmd>;
