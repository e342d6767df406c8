// The lines of a script text held whole in memory, for --check --update,
// which rewrites the file it read: each line with where it begins in the
// text. A UTF-8 byte-order mark at the very start is skipped.
#pragma once

#include <stddef.h>

#include "script/line_source.h"

class TextLines final : public LineSource {
 public:
  // Lines of the length bytes at text, which outlive this source. When the
  // text was decoded from UTF-16, lines holding what was not valid UTF-16
  // are marked as problems.
  TextLines(const char* text, size_t length, bool fromUtf16)
      : m_text(text), m_length(length), m_fromUtf16(fromUtf16) {}

  bool next(ByteBuffer& line) override;
  const char* lineProblem() const override { return m_lineProblem; }
  // Where the line last read begins in the text.
  size_t lineStart() const override { return m_lineStart; }

 private:
  const char* m_text;
  size_t m_length;
  bool m_fromUtf16;
  size_t m_next = 0;
  size_t m_lineStart = 0;
  const char* m_lineProblem = nullptr;
};
