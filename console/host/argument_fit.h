// Why a line's arguments do not fit a command's syntax text, said of the first
// argument that does not fit: "argument 3 (index): an integer is needed, "1"
// is a string". A syntax text names one argument a word: a word in double
// quotes a string, the bare word array an array of strings, any other bare
// word an integer.
#pragma once

#include "hstring.h"
#include "tarray.h"
#include "variable.h"

// Sets why into reason; leaves it empty when the syntax names no argument or
// every argument fits it (the command's own check refused for a reason of
// its own).
void explainArguments(const char* syntax, const TArray<Variable>& args, HString& reason);
