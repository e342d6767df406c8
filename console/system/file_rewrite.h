// Replaces a file's content safely, as editors do: the new text goes to a
// temporary file in the same folder, is flushed to disk and takes the old
// file's mode, then is renamed over the old file. Through a symbolic link it
// is the link's target that is replaced, and the link stays. Stopped at any
// moment, the old file or the whole new one is there, never half of either.
#pragma once

#include <stddef.h>

#include "hstring.h"

// False, with the system's reason, when the file could not be replaced; it
// is then as it was.
bool rewriteFile(const char* path, const char* bytes, size_t length, HString& reason);
