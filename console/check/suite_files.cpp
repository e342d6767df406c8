#include "check/suite_files.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "system/owned.h"
#include "system/system_files.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#endif

namespace {

bool endsWith(const char* name, const char* suffix) {
  const size_t length = strlen(name);
  const size_t suffixLength = strlen(suffix);
  return length > suffixLength && strcmp(name + length - suffixLength, suffix) == 0;
}

int byPath(const void* a, const void* b) {
  return strcmp(static_cast<const HString*>(a)->GetStr(), static_cast<const HString*>(b)->GetStr());
}

// Calls visit for each entry of folder but "." and "..": its name and
// whether it is a folder (a link to a folder is not followed). False, with
// the reason, when the folder cannot be read.
template <class Visit>
bool eachEntry(const char* folder, Visit visit, HString& reason) {
#if defined(_WIN32)
  HString pattern;
  pattern.Format("%s\\*", folder);
  const OwnedWide wide(systemPath(pattern));
  WIN32_FIND_DATAW entry;
  HANDLE search = wide ? FindFirstFileW(wide.get(), &entry) : INVALID_HANDLE_VALUE;
  if (search == INVALID_HANDLE_VALUE) {
    reason.Format("%s: %s", folder, systemMessage(GetLastError()).GetStr());
    return false;
  }
  do {
    const HString name = utf8FromWide(entry.cFileName);
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) continue;
    const bool subfolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                           (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
    visit(name.GetStr(), subfolder);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return true;
#else
  DIR* directory = opendir(folder);
  if (directory == nullptr) {
    reason.Format("%s: %s", folder, strerror(errno));
    return false;
  }
  while (const dirent* entry = readdir(directory)) {
    if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) continue;
    // Asked of the folder, not by path, so that a path too long for the
    // system is still a folder, which then says why it cannot be read.
    struct stat status;
    const bool subfolder =
        fstatat(dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(status.st_mode);
    visit(entry->d_name, subfolder);
  }
  closedir(directory);
  return true;
#endif
}

void collect(const char* folder, TArray<HString>& files, TArray<HString>& unreadable) {
  TArray<HString> subfolders;
  HString reason;
  const bool read = eachEntry(
      folder,
      [&](const char* name, bool subfolder) {
        HString path;
        path.Format("%s/%s", folder, name);
        if (subfolder) {
          subfolders.add(static_cast<HString&&>(path));
        } else if (isScriptName(name)) {
          files.add(static_cast<HString&&>(path));
        }
      },
      reason);
  if (!read) unreadable.add(static_cast<HString&&>(reason));
  for (int i = 0; i < subfolders.count(); ++i) collect(subfolders[i], files, unreadable);
}

}  // namespace

bool isScriptName(const char* name) {
  return endsWith(name, ".tavix") || endsWith(name, ".md");
}

bool isFolder(const char* path) {
#if defined(_WIN32)
  const OwnedWide wide(systemPath(path));
  if (!wide) return false;
  const DWORD attributes = GetFileAttributesW(wide.get());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
#else
  struct stat status;
  return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
#endif
}

void collectScripts(const char* folder, TArray<HString>& files, TArray<HString>& unreadable) {
  const int before = files.count();
  HString root(folder);
  // "suite/" and "suite" give the same names.
  while (root.GetLength() > 1 &&
         (root[root.GetLength() - 1] == '/' || root[root.GetLength() - 1] == '\\')) {
    root = root.Left(static_cast<size_t>(root.GetLength() - 1));
  }
  collect(root, files, unreadable);
  if (files.count() - before > 1) {
    // A string holds no pointer into itself, so its bytes may be moved as they are.
    qsort(&files[before], static_cast<size_t>(files.count() - before), sizeof(HString), byPath);
  }
}
