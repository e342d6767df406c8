// The command reference for script writers (docs/commands.md), built into the
// console, so that .help shows it wherever the console is installed.
#pragma once

#include <stddef.h>

#include "hstring.h"

extern const char kCommandReference[];

// The text of the reference's section on command name, from the line after
// its heading to the next heading; false when the reference has none.
bool referenceSection(const char* name, const char** text, size_t* length);

// The module file that provides command name, as the reference tells it:
// each module's commands stand under a heading that begins with its file's
// name ("# TavixStringExtras.hll: ..."). False when the reference has no
// section on name.
bool referenceModule(const char* name, HString& fileName);
