/*
 * Loads a script file whole into memory and undoes a UTF-16 byte order mark, so callers always
 * work on decoded text. The encoding that was found is stored with the text. encodeScriptText uses
 * it to write edited text back in the same form. Each failure returns false and puts a one-line
 * reason in reason.
 */
#include "script/script_text.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "out_of_memory.h"
#include "system/owned.h"
#include "system/system_files.h"
#include "text/utf16.h"

bool readScriptText(const char* path, ScriptText& script, HString& reason) {
  if (const char* problem = notRegularFile(path)) {
    reason = problem;
    return false;
  }
  const OwnedFile file(openForReading(path));
  if (!file) {
    reason = strerror(errno);
    return false;
  }
  ByteBuffer bytes;
  char block[4096];  // small: the stack may have little room to grow under a memory limit
  try {
    for (size_t got; (got = fread(block, 1, sizeof(block), file.get())) > 0;)
      bytes.append(block, got);
  } catch (const OutOfMemory&) {
    reason = "too large to hold in memory";
    return false;
  }
  if (ferror(file.get())) {
    // A read error does not always set errno, so EIO stands in to keep the reason from being
    // empty.
    reason = strerror(errno != 0 ? errno : EIO);
    return false;
  }
  const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
  // Only a leading FF FE or FE FF counts as UTF-16; any other file is kept byte for byte.
  const bool little = bytes.size() >= 2 && raw[0] == 0xFF && raw[1] == 0xFE;
  const bool big = bytes.size() >= 2 && raw[0] == 0xFE && raw[1] == 0xFF;
  if (!little && !big) {
    script.encoding = ScriptText::Encoding::Utf8;
    bytes.moveTo(script.text);
    return true;
  }
  script.encoding =
      big ? ScriptText::Encoding::Utf16BigEndian : ScriptText::Encoding::Utf16LittleEndian;
  Utf16Decoder decoder(big);
  ByteBuffer decoded;
  char piece[2 * 4096 + 8];
  // Decoding starts at 2, past the mark, in 4096-byte steps; for 5000 bytes, the steps are at 2
  // (4096 bytes) and 4098 (902 bytes).
  for (size_t at = 2; at < bytes.size(); at += 4096) {
    const size_t count = bytes.size() - at < 4096 ? bytes.size() - at : 4096;
    decoded.append(piece, decoder.decodeBytes(raw + at, count, piece));
  }
  // Flushes whatever the decoder still holds after the last step.
  decoded.append(piece, decoder.finish(piece));
  decoded.moveTo(script.text);
  return true;
}

bool encodeScriptText(const ScriptText& script, const ByteBuffer& text, ByteBuffer& bytes) {
  bytes.clear();
  if (script.encoding == ScriptText::Encoding::Utf8) {
    bytes.append(text.data(), text.size());
    return true;
  }
  const bool big = script.encoding == ScriptText::Encoding::Utf16BigEndian;
  // Writes back the mark that was read, so a file keeps its byte order.
  bytes.append(big ? "\xFE\xFF" : "\xFF\xFE", 2);
  return encodeUtf16(text.data(), text.size(), big, bytes);
}
