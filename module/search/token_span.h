// Where tokens and delimiters lie in a text, by position.
#pragma once

#include <stddef.h>

// One token of a text: it spans [start, end), and the text after it (and
// after the delimiter dropped with it) begins at next.
struct TokenSpan {
  size_t start;
  size_t end;
  size_t next;
};

// One delimiter of a text: it spans [start, end). Where there is none, both
// are the text's length.
struct DelimiterSpan {
  size_t start;
  size_t end;
};
