/*
 * Splits what the system reads into lines. The first read decides the encoding once from a
 * byte-order mark: plain bytes go straight into the block, and UTF-16 goes through the decoder
 * from m_raw into the block. next() cuts the block at line feeds. In byte mode, a line that
 * outgrows the block is read by readRestOfLine straight into the caller's buffer, which hands the
 * bytes after its line feed back to the block. m_consumed counts the text taken, so lineStart()
 * and textLength() follow the lines as they are given.
 */
#include "script/file_lines.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "out_of_memory.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

// m_raw is allocated in the initializer list. If the second allocation throws, it must be freed
// here, because the destructor never runs for a constructor that throws.
FileLines::FileLines(int descriptor)
    : m_descriptor(descriptor), m_raw(new char[kBlockSize]), m_block(nullptr) {
  try {
    // The block is bigger than a raw read because decoding grows text: two bytes of UTF-16 can
    // become three of UTF-8, so 65536 raw bytes may decode to up to 98304.
    m_block = new char[2 * kBlockSize + 8];
  } catch (...) {
    delete[] m_raw;
    throw;
  }
}

FileLines::~FileLines() {
  delete[] m_block;
  delete[] m_raw;
}

// Retries only on EINTR. A count of 0 is the end of input and returns true with got 0, so callers
// can tell the end from a failure, which sets m_failure and returns false.
bool FileLines::readRaw(char* into, size_t capacity, size_t& got) {
  for (;;) {
#if defined(_WIN32)
    const int count = _read(m_descriptor, into, static_cast<unsigned>(capacity));
#else
    const ssize_t count = read(m_descriptor, into, capacity);
#endif
    if (count >= 0) {
      got = static_cast<size_t>(count);
      return true;
    }
    if (errno != EINTR) {
      m_failure = strerror(errno);
      return false;
    }
  }
}

// Empties the block and fills it from the next read. It is false at the end or on failure. A true
// return can still leave the block empty when a UTF-16 read held only part of a character.
bool FileLines::refill() {
  m_start = 0;
  m_end = 0;
  if (m_atEnd) return false;
  if (m_encoding == Encoding::Bytes) {
    if (!readRaw(m_block, kBlockSize, m_end)) return false;
    m_atEnd = m_end == 0;
    return m_end > 0;
  }
  size_t got = 0;
  if (!readRaw(m_raw, kBlockSize, got)) return false;
  const auto* raw = reinterpret_cast<const unsigned char*>(m_raw);
  size_t from = 0;
  if (m_encoding == Encoding::Unknown) {
    // The first read decides; a mark split over two reads is too rare to wait for.
    const bool little = got >= 2 && raw[0] == 0xFF && raw[1] == 0xFE;
    const bool big = got >= 2 && raw[0] == 0xFE && raw[1] == 0xFF;
    if (!little && !big) {
      m_encoding = Encoding::Bytes;
      memcpy(m_block, m_raw, got);
      m_end = got;
      m_atEnd = got == 0;
      return got > 0;
    }
    m_encoding = little ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
    m_decoder = Utf16Decoder(big);
    // The mark is skipped so it never reaches the decoded text or m_consumed.
    from = 2;
  }
  // At the end of UTF-16 text, whatever the decoder's finish() still gives becomes the last text.
  if (got == 0) {
    m_atEnd = true;
    m_end = m_decoder.finish(m_block);
    return m_end > 0;
  }
  m_end = m_decoder.decodeBytes(raw + from, got - from, m_block);
  return true;
}

void FileLines::readRestOfLine(ByteBuffer& line) {
  for (;;) {
    char* into = line.spare(kBlockSize);
    size_t got = 0;
    if (!readRaw(into, kBlockSize, got)) return;
    if (got == 0) {
      m_atEnd = true;
      return;
    }
    const auto* feed = static_cast<const char*>(memchr(into, '\n', got));
    const size_t count = feed == nullptr ? got : static_cast<size_t>(feed - into);
    line.commit(count);
    m_consumed += count;
    if (feed == nullptr) continue;
    // What follows the line feed is the next lines': back to the block with it.
    ++m_consumed;
    m_start = 0;
    // Example: got is 10 and the feed is at index 6. Then 6 bytes go to the line, the feed is
    // counted, and the 3 bytes after it (10 - 6 - 1) go to the block.
    m_end = got - count - 1;
    memcpy(m_block, feed + 1, m_end);
    return;
  }
}

bool FileLines::next(ByteBuffer& line) {
  line.clear();
  m_lineProblem = nullptr;
  // Taken before any byte of this line is consumed.
  m_lineStart = m_consumed;
  bool any = false;
  try {
    while (m_failure == nullptr && (m_start < m_end || refill())) {
      if (m_start == m_end) continue;  // a UTF-16 read that held only half a character
      any = true;
      const char* from = m_block + m_start;
      const auto* feed = static_cast<const char*>(memchr(from, '\n', m_end - m_start));
      const size_t count = feed == nullptr ? m_end - m_start : static_cast<size_t>(feed - from);
      line.append(from, count);
      const size_t taken = count + (feed != nullptr ? 1 : 0);
      m_start += taken;
      m_consumed += taken;
      if (feed != nullptr) break;
      // The whole block went into the line without a feed. The rest of the line is read directly
      // into line rather than through refill.
      if (m_encoding == Encoding::Bytes) {
        readRestOfLine(line);
        break;
      }
    }
  } catch (const OutOfMemory&) {
    // m_lineNumber counts the lines returned so far, so the one being read is m_lineNumber + 1.
    snprintf(m_reason, sizeof(m_reason), "line %d is too long to hold in memory", m_lineNumber + 1);
    m_failure = m_reason;
    line.release();
  }
  // any is false only when no text came at all: that is the end of input, not an empty last line.
  if (m_failure != nullptr || !any) return false;
  // Only on the first line in byte mode. A UTF-8 mark is dropped, and lineStart then points past
  // it, at byte 3 of the file.
  if (++m_lineNumber == 1 && m_encoding == Encoding::Bytes &&
      strncmp(line.data(), "\xEF\xBB\xBF", 3) == 0) {
    line.dropFront(3);
    m_lineStart = 3;
  }
  // The line is still returned when it holds kInvalidUtf16; lineProblem() only flags it.
  if (isUtf16() && memchr(line.data(), kInvalidUtf16, line.size()) != nullptr) {
    m_lineProblem = "the line is not valid UTF-16";
  }
  return true;
}
