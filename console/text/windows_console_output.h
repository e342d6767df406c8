// Text for a Windows console window: it goes out as UTF-16 through the
// console's own functions, so that every character shows whole whatever the
// console's code page. Files and pipes keep their bytes.
#pragma once

#if defined(_WIN32)
#include <stddef.h>
#include <stdio.h>

// The console window behind file, or null when file is a file or a pipe.
void* consoleHandleOf(FILE* file);

// Writes count bytes of UTF-8 to the console. The start of a character whose
// other bytes come in the next call waits in partial (4 bytes) meanwhile.
// False when the console refuses the text.
bool writeConsoleText(void* console, const char* bytes, size_t count, char* partial,
                      size_t& partialLength);

// Lets the console take the terminal's colour sequences as such.
void enableColourSequences(void* console);
#endif
