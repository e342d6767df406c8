/*
 * Replaces an existing file through a temporary file named after its resolved target. The bytes
 * are written, flushed and given the old mode or attributes, then the temporary file is renamed
 * over the target; on any failure the temporary file is deleted and the target is left as it was.
 * Outside Windows, the folder is then synced so that the rename itself reaches the disk.
 */
#include "system/file_rewrite.h"

#include <errno.h>
#include <string.h>

#include "system/owned.h"
#include "system/system_files.h"

#if defined(_WIN32)
#include <windows.h>

bool rewriteFile(const char* path, const char* bytes, size_t length, HString& reason) {
  const OwnedWide wide(systemPath(path));
  if (!wide) {
    reason = strerror(EINVAL);
    return false;
  }
  // The file the name leads to, through any links.
  HANDLE original =
      CreateFileW(wide.get(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (original == INVALID_HANDLE_VALUE) {
    reason = systemMessage(GetLastError());
    return false;
  }
  // A result of 32768 characters or more does not fit and is refused below, as is a zero from a
  // failed call.
  wchar_t target[32768];
  const DWORD targetLength =
      GetFinalPathNameByHandleW(original, target, 32768, FILE_NAME_NORMALIZED);
  CloseHandle(original);
  if (targetLength == 0 || targetLength >= 32768) {
    reason = systemMessage(GetLastError());
    return false;
  }
  // The 32 spare characters hold the ".tavix-update" suffix and the terminator.
  wchar_t temporary[32768 + 32];
  wcscpy(temporary, target);
  wcscat(temporary, L".tavix-update");
  // CREATE_ALWAYS overwrites a temporary file of that name left from an earlier run.
  HANDLE file = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            GetFileAttributesW(target) & ~FILE_ATTRIBUTE_READONLY, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    reason = systemMessage(GetLastError());
    return false;
  }
  bool written = true;
  for (size_t done = 0; written && done < length;) {
    DWORD wrote = 0;
    // WriteFile takes a DWORD count, so large texts go in pieces of at most 1 << 30 bytes.
    const DWORD piece = length - done > 1u << 30 ? 1u << 30 : static_cast<DWORD>(length - done);
    written = WriteFile(file, bytes + done, piece, &wrote, nullptr) != 0;
    done += wrote;
  }
  written = written && FlushFileBuffers(file) != 0;
  const DWORD error = written ? 0 : GetLastError();
  CloseHandle(file);
  if (!written ||
      !MoveFileExW(temporary, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    // When the writes succeeded, the failure came from the move and its error is read now;
    // otherwise the error saved before CloseHandle is used.
    reason = systemMessage(written ? GetLastError() : error);
    DeleteFileW(temporary);
    return false;
  }
  return true;
}

#else
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

}  // namespace

bool rewriteFile(const char* path, const char* bytes, size_t length, HString& reason) {
  char target[PATH_MAX];
  struct stat status;
  // realpath follows links, so the link's target is replaced; stat supplies the mode the new file
  // takes.
  if (realpath(path, target) == nullptr || stat(target, &status) != 0) {
    reason = strerror(errno);
    return false;
  }
  HString temporary;
  // mkstemp replaces the six X characters in place, giving a unique name beside the target.
  temporary.Format("%s.tavix-update-XXXXXX", target);
  char* name = const_cast<char*>(temporary.GetStr());
  const int descriptor = mkstemp(name);
  if (descriptor < 0) {
    reason = strerror(errno);
    return false;
  }
  const bool done = writeAll(descriptor, bytes, length) &&
                    fchmod(descriptor, status.st_mode & 07777) == 0 && fsync(descriptor) == 0;
  const int error = errno;
  // close runs in every case; when a write step failed, the errno saved from it is reported,
  // otherwise the one from close or rename.
  if (close(descriptor) != 0 || !done || rename(name, target) != 0) {
    reason = strerror(done ? errno : error);
    unlink(name);
    return false;
  }
  // The rename itself reaches the disk with its folder.
  char* slash = strrchr(target, '/');
  if (slash != nullptr) {
    *(slash == target ? slash + 1 : slash) = '\0';
    const int folder = open(target, O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
      fsync(folder);
      close(folder);
    }
  }
  return true;
}

#endif
