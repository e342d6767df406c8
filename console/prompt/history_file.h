// Where the prompt keeps its history between sessions:
// $XDG_STATE_HOME/tavix/history, or ~/.local/state/tavix/history when
// XDG_STATE_HOME is not set (or not an absolute path).
#pragma once

#include "hstring.h"

// The history file's path; empty when neither variable names a folder.
HString historyPath();

// Makes the folders above path that do not exist yet, for the user alone;
// false with the system's reason when one cannot be made.
bool makeFoldersFor(const char* path, HString& reason);
