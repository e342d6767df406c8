// Reads a script line by line from an open file descriptor, whatever the
// lines hold and however long they are, and tells a read error from the end
// of the input. It asks the system for what is there, not for a whole block,
// so that at a terminal each line is read as soon as Enter ends it.
//
// A UTF-8 byte-order mark at the very start is skipped. Text that begins with
// a UTF-16 byte-order mark (little- or big-endian), as Windows tools write
// "Unicode" files, is read as UTF-16 and given as UTF-8; without the mark,
// text is never taken for UTF-16.
#pragma once

#include <stddef.h>

#include "script/line_source.h"
#include "text/byte_buffer.h"
#include "text/utf16.h"

class FileLines final : public LineSource {
 public:
  // Throws OutOfMemory when there is no room for its read buffers.
  explicit FileLines(int descriptor);
  ~FileLines() override;
  FileLines(const FileLines&) = delete;
  FileLines& operator=(const FileLines&) = delete;

  bool next(ByteBuffer& line) override;
  const char* failure() const override { return m_failure; }
  const char* lineProblem() const override { return m_lineProblem; }

  // Whether the text is UTF-16, and then in which byte order.
  bool isUtf16() const { return m_encoding != Encoding::Bytes; }
  bool isBigEndian() const { return m_encoding == Encoding::Utf16BigEndian; }
  // Where the line last read begins in the text: in the file's bytes, or for
  // UTF-16 in the UTF-8 it was read as (without the byte-order mark).
  size_t lineStart() const override { return m_lineStart; }
  // How much text was read in all, in the same measure.
  size_t textLength() const { return m_consumed; }

 private:
  enum class Encoding { Unknown, Bytes, Utf16LittleEndian, Utf16BigEndian };
  static constexpr size_t kBlockSize = 65536;
  bool refill();
  // A line longer than the block is read straight into line, up to its end.
  void readRestOfLine(ByteBuffer& line);
  bool readRaw(char* into, size_t capacity, size_t& got);

  int m_descriptor;
  Encoding m_encoding = Encoding::Unknown;
  Utf16Decoder m_decoder;
  char* m_raw;    // bytes as read, when they are decoded
  char* m_block;  // the text to split into lines
  size_t m_start = 0;
  size_t m_end = 0;
  bool m_atEnd = false;
  size_t m_consumed = 0;  // text taken from the block so far
  size_t m_lineStart = 0;
  int m_lineNumber = 0;
  const char* m_failure = nullptr;
  const char* m_lineProblem = nullptr;
  char m_reason[64];
};
