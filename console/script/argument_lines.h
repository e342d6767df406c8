// The -e lines of the command line, one after another, as a source of lines.
#pragma once

#include <string.h>

#include "script/line_source.h"
#include "tarray.h"

class ArgumentLines final : public LineSource {
 public:
  explicit ArgumentLines(const TArray<const char*>& lines) : m_lines(lines) {}

  bool next(ByteBuffer& line) override {
    if (m_next == m_lines.count()) return false;
    line.clear();
    const char* text = m_lines[m_next++];
    line.append(text, strlen(text));
    return true;
  }

 private:
  const TArray<const char*>& m_lines;
  int m_next = 0;
};
