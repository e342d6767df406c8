// A script file read whole, as --check --update reads it before rewriting its
// notes: its text as UTF-8, and how to write an edited text back in the
// file's own encoding (UTF-8, or UTF-16 after its byte-order mark).
#pragma once

#include "hstring.h"
#include "text/byte_buffer.h"

struct ScriptText {
  enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian };
  Encoding encoding = Encoding::Utf8;
  ByteBuffer text;  // a UTF-8 file's bytes; UTF-16 decoded, without its mark
};

// Reads the file at path; false with the system's reason when it cannot.
bool readScriptText(const char* path, ScriptText& script, HString& reason);

// The bytes of the file that holds text, in script's encoding; false when a
// UTF-16 file's text cannot be written back (it held what was not valid
// UTF-16, which decoding kept as kInvalidUtf16).
bool encodeScriptText(const ScriptText& script, const ByteBuffer& text, ByteBuffer& bytes);
