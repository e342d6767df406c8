/*
 * Counts and slices UTF-8 text by character. Each run refuses text that fails requireUtf8, then
 * turns character counts into byte offsets with skipCharacters and works on bytes from there.
 */
#include "extras/characters.h"

#include <string.h>

#include "command.h"
#include "extras/result_text.h"
#include "extras/utf8_text.h"

namespace {

// The one count that takes everything from firstIndex to the end.
constexpr int kToEnd = -1;

}  // namespace

const CommandDescription StrCharLengthCmd::kDescription =
    stringCommand("strCharLength", "Get Length in Characters", "\"string\"", Variable::TypeInt);

const CommandDescription StrCharMidCmd::kDescription = stringCommand(
    "strCharMid", "Get Middle Characters", "\"string\" firstIndex count", Variable::TypeString);

bool StrCharLengthCmd::run(const TArray<CommandOption>& /*options*/, const TArray<Variable>& args,
                           Variable& result) {
  const char* text = args[0].getStringValue(-1);
  const size_t length = strlen(text);
  if (!requireUtf8(text, length)) return false;
  result.setValue(static_cast<int>(characterCount(text, length)), -1);
  return true;
}

bool StrCharMidCmd::run(const TArray<CommandOption>& /*options*/, const TArray<Variable>& args,
                        Variable& result) {
  const char* text = args[0].getStringValue(-1);
  const size_t length = strlen(text);
  const int first = args[1].getIntValue(-1);
  const int count = args[2].getIntValue(-1);
  if (!requireUtf8(text, length)) return false;
  if (first < 0) {
    Command::logError("Index cannot be negative");
    return false;
  }
  // Only -1 is allowed below zero, and it means to the end; a count of 0 gives an empty string.
  if (count < kToEnd) {
    Command::logError("Count cannot be negative");
    return false;
  }
  // For "héllo", first 1 and count 3, start is byte 1. Skipping é, l and l from there gives end 5,
  // so the four bytes of "éll" are copied.
  const size_t start = skipCharacters(text, 0, length, static_cast<size_t>(first));
  const size_t end =
      count == kToEnd ? length : skipCharacters(text, start, length, static_cast<size_t>(count));
  ResultText part(end - start);
  memcpy(part.bytes(), text + start, end - start);
  return part.storeIn(result);
}
