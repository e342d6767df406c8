// How many columns a terminal gives text as the console writes it, as the C
// library's wcwidth counts them: a combining mark or a zero-width character
// none, an East Asian wide or fullwidth character two, any other one. Used
// to stand a caret under a character of a line written above it.
#pragma once

#include <stddef.h>
#include <stdint.h>

// The columns of character c.
int characterWidth(uint32_t c);

// The columns of the length bytes of text; a byte that is no UTF-8
// character counts one (the console writes none: it escapes them).
size_t displayWidth(const char* text, size_t length);

// Where the character that holds byte at begins in the UTF-8 text.
size_t characterStart(const char* text, size_t at);
