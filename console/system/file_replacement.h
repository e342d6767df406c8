// Replaces a file's content whole, as editors do: the new text goes to a
// temporary file in the same folder, is flushed to disk and takes the old
// file's mode, then is renamed over the old file. Through a symbolic link it
// is the link's target that is replaced, and the link stays. Stopped at any
// moment, the old file or the whole new one is there, never half of either.
// The temporary file's name is short and fixed in length (".tavix-" and a
// few letters), so that any file the system can hold can be replaced.
#pragma once

#include <stddef.h>

#include "hstring.h"

class FileReplacement {
 public:
  FileReplacement() = default;
  // Removes the temporary file unless it was committed.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Makes the temporary file beside the file path leads to. A path that
  // names no file yet names a new one, unless mustExist; a path that names
  // anything but a regular file is refused ("not a regular file"). False
  // with the system's reason when the temporary file cannot be made.
  bool begin(const char* path, bool mustExist, HString& reason);
  // Makes bytes the file's whole content: written to the temporary file,
  // flushed, given the old file's mode (a new file the mode the umask leaves
  // of 0666), and renamed over the file. False with the reason, the file
  // then as it was.
  bool commit(const char* bytes, size_t length, HString& reason);

 private:
  void discard();

#if defined(_WIN32)
  wchar_t* m_target = nullptr;     // the file to replace, through any links
  wchar_t* m_temporary = nullptr;  // null once committed or discarded
  void* m_handle = nullptr;
#else
  HString m_target;     // the file to replace, through any links
  HString m_temporary;  // empty once committed or discarded
  unsigned m_mode = 0;
  int m_descriptor = -1;
#endif
};

// Replaces the regular file at path with bytes, in one step; false with the
// reason when it cannot, the file then as it was.
bool rewriteFile(const char* path, const char* bytes, size_t length, HString& reason);
