#include "extras/case_conversion.h"

#include <string.h>

#include "extras/result_text.h"

namespace {

// The text with each byte from first to last moved by the same distance,
// into the result; a letter's case differs by 32.
bool storeShifted(const char* text, char first, char last, char shift, Variable& result) {
  const size_t length = strlen(text);
  ResultText converted(length);
  char* out = converted.bytes();
  for (size_t i = 0; i < length; ++i) {
    const char c = text[i];
    out[i] = static_cast<char>(c >= first && c <= last ? c + shift : c);
  }
  return converted.storeIn(result);
}

}  // namespace

const CommandDescription StrUpperCmd::kDescription =
    stringCommand("strUpper", "Convert to Upper Case", "\"string\"", Variable::TypeString);

const CommandDescription StrLowerCmd::kDescription =
    stringCommand("strLower", "Convert to Lower Case", "\"string\"", Variable::TypeString);

bool StrUpperCmd::run(const TArray<CommandOption>& /*options*/, const TArray<Variable>& args,
                      Variable& result) {
  return storeShifted(args[0].getStringValue(-1), 'a', 'z', 'A' - 'a', result);
}

bool StrLowerCmd::run(const TArray<CommandOption>& /*options*/, const TArray<Variable>& args,
                      Variable& result) {
  return storeShifted(args[0].getStringValue(-1), 'A', 'Z', 'a' - 'A', result);
}
