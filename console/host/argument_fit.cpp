#include "host/argument_fit.h"

#include <string.h>

#include "text/byte_buffer.h"
#include "text/display_width.h"
#include "text/memory_output.h"
#include "text/text_escape.h"

namespace {

constexpr size_t kShownBytes = 24;  // of a long string argument, the start is enough

struct SyntaxWord {
  const char* start;
  size_t length;
};

// Walks the syntax's words: sets word to the one for argument index, when
// the syntax names that many; returns how many words it holds in all.
int syntaxWords(const char* syntax, int index, SyntaxWord& word) {
  int seen = 0;
  for (const char* at = syntax; *at != '\0';) {
    while (*at == ' ') ++at;
    if (*at == '\0') break;
    const char* start = at;
    while (*at != ' ' && *at != '\0') ++at;
    if (seen++ == index) word = SyntaxWord{start, static_cast<size_t>(at - start)};
  }
  return seen;
}

const char* kindOf(Variable::VarType type) {
  switch (type) {
    case Variable::TypeInt:
      return "an integer";
    case Variable::TypeString:
      return "a string";
    case Variable::TypeStringArray:
      return "an array of strings";
    case Variable::TypeNone:
      break;
  }
  return "no value";
}

// A string as a script writes it, its start when long (cut where a
// character begins).
void writeStart(TextOutput& out, const char* text) {
  const size_t length = strlen(text);
  const size_t shown = length <= kShownBytes ? length : characterStart(text, kShownBytes);
  writeText(out, text, shown, Escaping::Script);
  if (shown < length) out << "...";
}

// An argument as a script writes it: an integer in decimal, a string quoted
// (its start, when long), an array as a bracketed list (its first elements).
void writeArgument(TextOutput& out, const Variable& value) {
  if (value.getType() == Variable::TypeInt) {
    out << value.getIntValue(-1);
    return;
  }
  if (value.getType() != Variable::TypeStringArray) {
    writeStart(out, value.getStringValue(-1));
    return;
  }
  out << '[';
  for (int i = 0; i < value.getCount() && i < 3; ++i) {
    out << (i == 0 ? "" : ", ");
    writeStart(out, value.getStringValue(i));
  }
  out << (value.getCount() > 3 ? ", ...]" : "]");
}

}  // namespace

void explainArguments(const char* syntax, const TArray<Variable>& args, HString& reason) {
  reason.Empty();
  SyntaxWord word{};
  const int named = syntaxWords(syntax, -1, word);
  if (named == 0) return;
  ByteBuffer text;
  MemoryOutput out(text);
  if (args.count() != named) {
    out << "the syntax names " << named << (named == 1 ? " argument, " : " arguments, ")
        << args.count() << (args.count() == 1 ? " was given" : " were given");
  } else {
    for (int i = 0; i < named; ++i) {
      syntaxWords(syntax, i, word);
      const bool wantsString = word.start[0] == '"';
      const bool wantsArray = word.length == 5 && strncmp(word.start, "array", 5) == 0;
      const Variable::VarType wanted = wantsString  ? Variable::TypeString
                                       : wantsArray ? Variable::TypeStringArray
                                                    : Variable::TypeInt;
      if (args[i].getType() == wanted) continue;
      const size_t nameStart = wantsString ? 1 : 0;
      const size_t nameLength = word.length - (wantsString && word.length >= 2 ? 2 : 0);
      out << "argument " << i + 1 << " (";
      out.write(word.start + nameStart, nameLength);
      out << "): " << kindOf(wanted) << " is needed, ";
      writeArgument(out, args[i]);
      out << " is " << kindOf(args[i].getType());
      break;
    }
  }
  reason = out.text().data();
}
