/*
 * Replaces a file's content through a temporary file beside its final target. begin resolves the
 * target through links, refuses anything but a regular file and creates the temporary file
 * exclusively; commit writes, flushes and renames it over the target; discard, also run by the
 * destructor, closes and deletes whatever is left. Outside Windows, the names of pending temporary
 * files sit in a small global table, which a handler for ending signals unlinks before the process
 * ends. commit without a successful begin returns false.
 */
#include "system/file_replacement.h"

#include <errno.h>
#include <string.h>

#include "system/owned.h"
#include "system/system_files.h"

#if defined(_WIN32)
#include <wchar.h>
#include <windows.h>

namespace {

// The name of the n-th temporary file tried in folder, on the heap.
wchar_t* temporaryName(const wchar_t* folder, size_t folderLength, unsigned n) {
  // The twenty extra characters hold the backslash, ".tavix-", eight hex digits and the terminator
  // (17 in all), and swprintf is bounded to them.
  wchar_t* name = new wchar_t[folderLength + 20];
  wmemcpy(name, folder, folderLength);
  // Mixing in the attempt number n gives each retry after a name clash a different name; only the
  // low 32 bits are printed.
  const unsigned long tag = (GetCurrentProcessId() << 16) ^ GetTickCount() ^ (n * 2654435761u);
  swprintf(name + folderLength, 20, L"\\.tavix-%08lx", tag & 0xFFFFFFFFul);
  return name;
}

}  // namespace

FileReplacement::~FileReplacement() {
  discard();
  delete[] m_target;
}

// The handle, opened without sharing, is closed before the delete so that the delete can succeed;
// nulling both fields makes a repeated discard do nothing.
void FileReplacement::discard() {
  if (m_handle != nullptr) CloseHandle(m_handle);
  m_handle = nullptr;
  if (m_temporary != nullptr) DeleteFileW(m_temporary);
  delete[] m_temporary;
  m_temporary = nullptr;
}

bool FileReplacement::begin(const char* path, bool mustExist, HString& reason) {
  const OwnedWide wide(systemPath(path));
  if (!wide) {
    // A path that is not valid UTF-8 is reported as an invalid argument.
    reason = strerror(EINVAL);
    return false;
  }
  DWORD attributes = FILE_ATTRIBUTE_NORMAL;
  // The file the name leads to, through any links.
  HANDLE original =
      CreateFileW(wide.get(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (original != INVALID_HANDLE_VALUE) {
    BY_HANDLE_FILE_INFORMATION information;
    // Folders, and handles that are not disk files such as pipes, count as not regular; backup
    // semantics in the open lets a folder be opened at all, so it reaches this test instead of
    // failing the open.
    const bool regular = GetFileInformationByHandle(original, &information) != 0 &&
                         (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
                         GetFileType(original) == FILE_TYPE_DISK;
    // The first call returns the length needed; if the second call fails, the name is made empty
    // so the check below refuses it.
    const DWORD needed = regular ? GetFinalPathNameByHandleW(original, nullptr, 0, 0) : 0;
    if (needed > 0) {
      m_target = new wchar_t[needed + 1];
      if (GetFinalPathNameByHandleW(original, m_target, needed + 1, 0) == 0) m_target[0] = L'\0';
    }
    // The last error is read before CloseHandle, which may change it.
    const DWORD error = GetLastError();
    CloseHandle(original);
    if (!regular) {
      reason = "not a regular file";
      return false;
    }
    if (m_target == nullptr || m_target[0] == L'\0') {
      reason = systemMessage(error);
      return false;
    }
    // The temporary file takes the original's attributes, without read-only.
    attributes = information.dwFileAttributes & ~FILE_ATTRIBUTE_READONLY;
  } else if (GetLastError() == ERROR_FILE_NOT_FOUND && !mustExist) {
    // A missing file is accepted only without mustExist; the target is then the full path as
    // given, with no links to follow.
    m_target = new wchar_t[wcslen(wide.get()) + 1];
    wcscpy(m_target, wide.get());
  } else {
    reason = systemMessage(GetLastError());
    return false;
  }
  // The temporary file goes in the target's folder, so the move at commit stays on the target's
  // volume.
  const wchar_t* slash = wcsrchr(m_target, L'\\');
  const size_t folderLength = slash != nullptr ? static_cast<size_t>(slash - m_target) : 0;
  // Only a name clash (ERROR_FILE_EXISTS from CREATE_NEW) leads to another name; any other error,
  // or a clash on attempt 100 (the 101st try), ends begin.
  for (unsigned n = 0; m_handle == nullptr; ++n) {
    m_temporary = temporaryName(m_target, folderLength, n);
    HANDLE file =
        CreateFileW(m_temporary, GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      m_handle = file;
      break;
    }
    const DWORD error = GetLastError();
    delete[] m_temporary;
    m_temporary = nullptr;
    if (error != ERROR_FILE_EXISTS || n == 100) {
      reason = systemMessage(error);
      return false;
    }
  }
  return true;
}

bool FileReplacement::commit(const char* bytes, size_t length, HString& reason) {
  bool written = m_handle != nullptr;
  for (size_t done = 0; written && done < length;) {
    DWORD wrote = 0;
    // WriteFile takes a DWORD count, so the text goes in pieces of at most 1 << 30 bytes: a 3 GiB
    // text goes in three writes.
    const DWORD piece = length - done > 1u << 30 ? 1u << 30 : static_cast<DWORD>(length - done);
    written = WriteFile(m_handle, bytes + done, piece, &wrote, nullptr) != 0;
    done += wrote;
  }
  // The flush puts the bytes on disk before the move, so after the rename the target holds the
  // whole new content.
  written = written && FlushFileBuffers(m_handle) != 0;
  DWORD error = written ? 0 : GetLastError();
  CloseHandle(m_handle);
  m_handle = nullptr;
  // MOVEFILE_WRITE_THROUGH makes the call return only once the move has reached the disk.
  if (written &&
      !MoveFileExW(m_temporary, m_target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    written = false;
    error = GetLastError();
  }
  if (!written) {
    reason = systemMessage(error);
    // discard deletes the temporary file, leaving the target as it was.
    discard();
    return false;
  }
  // After the move the temporary name is the target's, so it is only freed, not deleted.
  delete[] m_temporary;
  m_temporary = nullptr;
  return true;
}

#else
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary files now in being. A signal that ends the process (Ctrl-C,
// a hang-up, a CI job's timeout) removes them first, so that an interrupted
// run leaves nothing of its own in the user's folders.
const char* volatile g_pending[8];

// This runs inside a signal handler, so it only reads the table and unlinks; it then restores the
// default action and raises the signal again, so the process ends as that signal would have ended
// it.
void removePendingAndEnd(int signalNumber) {
  for (const char* path : g_pending) {
    if (path != nullptr) unlink(path);
  }
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

// Catches the ending signals that nothing else has claimed: the prompt's
// own Ctrl-C handling stays.
void removePendingOnSignals() {
  // The flag makes every begin after the first skip the installation.
  static bool installed = false;
  if (installed) return;
  installed = true;
  static const int kEnding[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM};
  for (int signalNumber : kEnding) {
    struct sigaction now {};
    // A signal that is ignored or already has a handler, such as the prompt's own Ctrl-C, is left
    // alone.
    if (sigaction(signalNumber, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) continue;
    struct sigaction removing {};
    removing.sa_handler = removePendingAndEnd;
    sigaction(signalNumber, &removing, nullptr);
  }
}

// Puts path in a free slot of the pending files, or takes it out.
void setPending(const char* path, bool pending) {
  // Adding takes the first null slot; removing takes the slot that holds this very pointer. With
  // all eight slots full, a new path is not recorded.
  for (const char* volatile& slot : g_pending) {
    if (slot == (pending ? nullptr : path)) {
      slot = pending ? path : nullptr;
      return;
    }
  }
}

// write may take fewer bytes than asked, so it loops; an interrupted call is retried, and a zero
// return counts as a failure rather than looping forever.
bool writeAll(int descriptor, const char* bytes, size_t length) {
  while (length > 0) {
    const ssize_t wrote = write(descriptor, bytes, length);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    bytes += wrote;
    length -= static_cast<size_t>(wrote);
  }
  return true;
}

// The folder that holds path, which is absolute or relative: "." for a bare name.
HString folderOf(const char* path) {
  // For "a/b.txt" the folder is "a", for "/x" it is "/", and for "x" it is ".".
  const char* slash = strrchr(path, '/');
  if (slash == nullptr) return HString(".");
  if (slash == path) return HString("/");
  HString folder;
  folder.Format("%.*s", static_cast<int>(slash - path), path);
  return folder;
}

}  // namespace

FileReplacement::~FileReplacement() {
  discard();
}

// The unlinked name leaves the pending table as well, so a later signal does not unlink a name
// that may since have been reused.
void FileReplacement::discard() {
  if (m_descriptor >= 0) close(m_descriptor);
  m_descriptor = -1;
  if (!m_temporary.IsEmpty()) {
    unlink(m_temporary);
    setPending(m_temporary, false);
  }
  m_temporary.Empty();
}

bool FileReplacement::begin(const char* path, bool mustExist, HString& reason) {
  struct stat status;
  // stat follows links, so a link to a regular file passes this test.
  if (stat(path, &status) == 0) {
    if (!S_ISREG(status.st_mode)) {
      reason = "not a regular file";
      return false;
    }
    // realpath resolves every link, so the rename at commit replaces the link's target and the
    // link stays.
    char* target = realpath(path, nullptr);
    if (target == nullptr) {
      reason = strerror(errno);
      return false;
    }
    m_target = target;
    free(target);
    // The permission bits, with setuid, setgid and sticky, are kept for the fchmod at commit.
    m_mode = status.st_mode & 07777;
  } else if (errno == ENOENT && !mustExist && lstat(path, &status) != 0) {
    m_target = path;
    // The umask can only be read by setting it, so it is set to 0 and restored at once; with a
    // umask of 022 the new file gets 0644.
    const mode_t mask = umask(0);
    umask(mask);
    m_mode = 0666 & ~mask;
  } else {
    // A link that leads nowhere is refused rather than replaced by a file.
    reason = strerror(errno == 0 ? ENOENT : errno);
    return false;
  }
  m_temporary.Format("%s/.tavix-XXXXXX", folderOf(m_target).GetStr());
  removePendingOnSignals();
  // mkstemp replaces the XXXXXX in the string's own buffer with a unique suffix and creates that
  // file exclusively.
  m_descriptor = mkstemp(const_cast<char*>(m_temporary.GetStr()));
  if (m_descriptor < 0) {
    reason = strerror(errno);
    // Emptying the name keeps discard from unlinking a file that mkstemp did not create.
    m_temporary.Empty();
    return false;
  }
  setPending(m_temporary, true);
  return true;
}

bool FileReplacement::commit(const char* bytes, size_t length, HString& reason) {
  // Each step runs only if the ones before it succeeded; fchmod gives the kept mode and fsync puts
  // the bytes on disk before the rename.
  bool done = m_descriptor >= 0 && writeAll(m_descriptor, bytes, length) &&
              fchmod(m_descriptor, m_mode) == 0 && fsync(m_descriptor) == 0;
  // errno is saved now, since the close below may change it.
  int error = errno;
  // A failed close counts only when everything before it succeeded, so the first error is the one
  // reported.
  if (m_descriptor >= 0 && close(m_descriptor) != 0 && done) {
    done = false;
    error = errno;
  }
  m_descriptor = -1;
  if (done && rename(m_temporary, m_target) != 0) {
    done = false;
    error = errno;
  }
  if (!done) {
    reason = strerror(error);
    discard();
    return false;
  }
  // After the rename the temporary name no longer exists, so it only leaves the pending table,
  // with no unlink.
  setPending(m_temporary, false);
  m_temporary.Empty();
  // The rename itself reaches the disk with its folder.
  const int folder = open(folderOf(m_target), O_RDONLY | O_DIRECTORY);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return true;
}

#endif

bool rewriteFile(const char* path, const char* bytes, size_t length, HString& reason) {
  FileReplacement replacement;
  // mustExist is true here, so a missing file is refused rather than created.
  return replacement.begin(path, true, reason) && replacement.commit(bytes, length, reason);
}
