// The modules built beside the running program, loaded on first use and kept
// for the whole run: TavixStringCmds and TavixStringExtras, which fuzzers and
// benchmarks drive.
#pragma once

#include "host/module_set.h"

// The modules, or null after the reason was printed on standard error.
ModuleSet* defaultModules();
