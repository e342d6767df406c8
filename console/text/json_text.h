// Text as JSON that standard readers (Python's json, jq, JavaScript) decode
// to the text itself. Valid UTF-8 is written as it is; what JSON requires is
// escaped (" \ and the C0 controls), and so is what would harm a terminal or
// a JavaScript source the line is pasted into: DEL, the C1 controls, the
// bidirectional controls, U+2028, U+2029, U+FEFF and the non-characters
// U+FFFE and U+FFFF, each as \uXXXX of its code point.
//
// A host string may hold bytes that are not UTF-8, which JSON cannot carry.
// Each such byte is written as U+FFFD, and the exact bytes go beside the
// text in base64, in a member named after it with "_bytes": a reader that
// wants the bytes takes them from there, and never has to guess.
#pragma once

#include <stddef.h>

#include "text/text_output.h"

// Whether text is valid UTF-8 throughout.
bool isValidUtf8(const char* text, size_t length);

// text as a JSON string, in double quotes.
void writeJsonString(TextOutput& out, const char* text, size_t length);

// bytes in base64 (RFC 4648, with padding), in double quotes.
void writeJsonBase64(TextOutput& out, const char* bytes, size_t length);

// "key": TEXT, and when text is not valid UTF-8, , "key_bytes": BASE64 after it.
void writeJsonMember(TextOutput& out, const char* key, const char* text);
