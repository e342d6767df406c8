/*
 * Implements the frame's check of arguments against a syntax text, and its int-to-size widening.
 */
#include "frame/command_frame.h"

#include <stdint.h>
#include <string.h>

bool argumentsFitSyntax(const TArray<Variable>& args, const char* syntax, bool optional) {
  if (optional && args.count() == 0) return true;
  // Each word of the syntax names one argument; its first character, its type.
  const char* firsts[16];
  int words = 0;
  // A word starts at a non-space byte at the text's start or after a space, and at most 16 are
  // recorded. Example: "string" width gives a string, then an integer.
  for (const char* at = syntax; *at != '\0' && words < 16; ++at) {
    if (*at != ' ' && (at == syntax || at[-1] == ' ')) firsts[words++] = at;
  }
  if (args.count() != words) return false;
  for (int i = 0; i < words; ++i) {
    // array must be the whole word, so arrays counts as an integer.
    const bool isArray =
        strncmp(firsts[i], "array", 5) == 0 && (firsts[i][5] == ' ' || firsts[i][5] == '\0');
    const Variable::VarType expected = *firsts[i] == '"' ? Variable::TypeString
                                       : isArray         ? Variable::TypeStringArray
                                                         : Variable::TypeInt;
    if (args[i].getType() != expected) return false;
  }
  return true;
}

size_t widenToSize(int value) {
  return static_cast<size_t>(static_cast<uint64_t>(static_cast<int64_t>(value)));
}
