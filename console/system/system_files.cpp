/*
 * Lets the console use UTF-8 file names on every system. On Windows each name is turned into an
 * absolute UTF-16 path, prefixed when long, before any wide call, and system error codes become
 * UTF-8 messages; elsewhere names go straight to the C and POSIX calls. The helpers open files for
 * reading, tell whether a path is a regular file or whether two paths are one file, and find the
 * executable's folder.
 */
#include "system/system_files.h"

#include <errno.h>
#include <string.h>
#include <sys/stat.h>

#include "system/owned.h"

#if defined(_WIN32)
#include <windows.h>

namespace {

// text (UTF-8) in UTF-16, or null when it is no valid UTF-8.
wchar_t* wideFromUtf8(const char* text) {
  // With -1 the length counts the terminator; MB_ERR_INVALID_CHARS makes invalid UTF-8 return 0,
  // hence null.
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  if (length <= 0) return nullptr;
  wchar_t* wide = new wchar_t[static_cast<size_t>(length)];
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide, length);
  return wide;
}

}  // namespace

wchar_t* systemPath(const char* path) {
  const OwnedWide wide(wideFromUtf8(path));
  if (!wide) return nullptr;
  // The first call gives the size needed, terminator included; a relative name is made absolute
  // against the current folder.
  const DWORD needed = GetFullPathNameW(wide.get(), 0, nullptr, nullptr);
  if (needed == 0) return nullptr;
  OwnedWide full(new wchar_t[needed]);
  if (GetFullPathNameW(wide.get(), needed, full.get(), nullptr) == 0) return nullptr;
  const wchar_t* name = full.get();
  // Short paths, and paths that already carry the prefix, are returned as they are.
  if (needed < MAX_PATH - 12 || wcsncmp(name, L"\\\\?\\", 4) == 0) return full.release();
  // A path the system's 260-character limit would refuse gets the prefix that
  // lifts it; a network path "\\server\share" becomes "\\?\UNC\server\share".
  const bool network = wcsncmp(name, L"\\\\", 2) == 0;
  const wchar_t* prefix = network ? L"\\\\?\\UNC" : L"\\\\?\\";
  // For a network path one leading backslash is dropped, so "\\server\share" becomes "\\?\UNC"
  // followed by "\server\share".
  const wchar_t* rest = network ? name + 1 : name;
  wchar_t* prefixed = new wchar_t[wcslen(prefix) + wcslen(rest) + 1];
  wcscpy(prefixed, prefix);
  wcscat(prefixed, rest);
  return prefixed;
}

HString utf8FromWide(const wchar_t* text) {
  // The length includes the terminator, so the buffer holds a complete C string for HString.
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return HString();
  char* utf8 = new char[static_cast<size_t>(length)];
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, length, nullptr, nullptr);
  const HString result(utf8);
  delete[] utf8;
  return result;
}

HString systemMessage(unsigned long code) {
  wchar_t* text = nullptr;
  const DWORD flags =
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address
  // through the pointer passed, so LocalFree must release it.
  if (FormatMessageW(flags, nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr) == 0)
    return HString("unknown error");
  size_t end = wcslen(text);
  // Trailing carriage returns, line feeds and spaces are trimmed off the message.
  while (end > 0 && (text[end - 1] == L'\r' || text[end - 1] == L'\n' || text[end - 1] == L' '))
    --end;
  text[end] = L'\0';
  const HString message = utf8FromWide(text);
  LocalFree(text);
  return message;
}

FILE* openForReading(const char* path) {
  const OwnedWide wide(systemPath(path));
  if (!wide) {
    // errno is set so that a caller reading it after a null return finds a reason.
    errno = EINVAL;
    return nullptr;
  }
  return _wfopen(wide.get(), L"rb");
}

const char* notRegularFile(const char* path) {
  const OwnedWide wide(systemPath(path));
  struct _stat64 status;
  if (!wide) return strerror(EINVAL);
  // _wstat64 follows links, and its errno gives the reason when it fails.
  if (_wstat64(wide.get(), &status) != 0) return strerror(errno);
  return (status.st_mode & _S_IFMT) == _S_IFREG ? nullptr : "not a regular file";
}

// Two names are one file when the volume serial and file index match; backup semantics lets
// folders be opened too, and any name that cannot be opened or read gives false.
bool isSameFile(const char* a, const char* b) {
  BY_HANDLE_FILE_INFORMATION information[2];
  const char* paths[] = {a, b};
  for (int i = 0; i < 2; ++i) {
    const OwnedWide wide(systemPath(paths[i]));
    HANDLE file =
        wide ? CreateFileW(wide.get(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)
             : INVALID_HANDLE_VALUE;
    if (file == INVALID_HANDLE_VALUE) return false;
    const BOOL read = GetFileInformationByHandle(file, &information[i]);
    CloseHandle(file);
    if (!read) return false;
  }
  return information[0].dwVolumeSerialNumber == information[1].dwVolumeSerialNumber &&
         information[0].nFileIndexHigh == information[1].nFileIndexHigh &&
         information[0].nFileIndexLow == information[1].nFileIndexLow;
}

HString executableDirectory() {
  const DWORD capacity = 32768;  // the longest path the system has
  const OwnedWide path(new wchar_t[capacity]);
  const DWORD length = GetModuleFileNameW(nullptr, path.get(), capacity);
  // GetModuleFileNameW truncates at the capacity, so a length equal to it is taken as a failure.
  if (length == 0 || length >= capacity) return HString();
  wchar_t* slash = wcsrchr(path.get(), L'\\');
  if (slash == nullptr) return HString();
  // Cutting after the last backslash keeps the separator at the end of the result.
  slash[1] = L'\0';
  return utf8FromWide(path.get());
}

#else
#include <unistd.h>

FILE* openForReading(const char* path) {
  return fopen(path, "rb");
}

const char* notRegularFile(const char* path) {
  struct stat status;
  if (stat(path, &status) != 0) return strerror(errno);
  return S_ISREG(status.st_mode) ? nullptr : "not a regular file";
}

// stat follows links, so the same device and inode means one file whatever names lead there.
bool isSameFile(const char* a, const char* b) {
  struct stat first;
  struct stat second;
  return stat(a, &first) == 0 && stat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

HString executableDirectory() {
  char path[4096];
  // readlink adds no terminator, so one byte is kept free for it; a failed readlink, as where
  // /proc is missing, gives an empty result.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (length <= 0) return HString();
  path[length] = '\0';
  char* slash = strrchr(path, '/');
  if (slash == nullptr) return HString();
  slash[1] = '\0';
  return HString(path);
}

#endif
