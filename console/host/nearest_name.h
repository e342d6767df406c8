// "Did you mean": the known name nearest to one that is not known.
#pragma once

#include "tarray.h"

// The name among names nearest to name: one with the same letters in another
// case, or else one within a small edit distance (1 for names of up to 5
// bytes, 2 for longer ones). Of names as near, the one that shares the longer
// start with name wins, then the first in order. Null when none is that close.
const char* nearestName(const char* name, const TArray<const char*>& names);
