#include "text/value_text.h"

#include <string.h>

namespace {

// Writes one element of an array, with the separator before it unless it is
// the first. An element that needs no escape, the usual case, is scanned once
// and copied straight into the output's buffer with its quotes.
void writeElement(TextOutput& out, const char* text, bool first) {
  const size_t plain = plainLength(text, true);
  if (text[plain] == '\0') {
    const size_t separator = first ? 0 : 2;
    if (char* at = out.room(plain + separator + 2)) {
      memcpy(at, first ? "\"" : ", \"", separator + 1);
      at += separator + 1;
      memcpy(at, text, plain);
      at[plain] = '"';
      out.advance(plain + separator + 2);
      return;
    }
  }
  if (!first) out << ", ";
  writeText(out, text, Escaping::Script);
}

}  // namespace

void writeValue(TextOutput& out, const Variable& value) {
  switch (value.getType()) {
    case Variable::TypeInt:
      out << value.getIntValue(-1);
      break;
    case Variable::TypeString:
      writeText(out, value.getStringValue(-1), Escaping::Script);
      break;
    case Variable::TypeStringArray: {
      out << '[';
      const int count = value.getCount();
      for (int i = 0; i < count; ++i) writeElement(out, value.getStringValue(i), i == 0);
      out << ']';
      break;
    }
    case Variable::TypeNone:
      break;
  }
}
