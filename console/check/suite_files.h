// The script files of a suite: for a folder, its *.tavix and *.md files,
// found in every folder below it, in one stable order (by path, byte by
// byte); a file given by name stands for itself, whatever its name.
#pragma once

#include "hstring.h"
#include "tarray.h"

// Whether a file of that name is a script a folder's suite holds: it ends in
// .tavix or .md.
bool isScriptName(const char* name);

// Whether path names a folder.
bool isFolder(const char* path);

// Appends the script files under folder to files, sorted. A folder that
// cannot be read adds to unreadable the folder and the system's reason
// ("FOLDER: REASON"), and the walk goes on beside it.
void collectScripts(const char* folder, TArray<HString>& files, TArray<HString>& unreadable);
