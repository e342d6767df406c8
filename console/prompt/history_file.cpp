/*
 * Builds the history file's path from XDG_STATE_HOME or HOME, and makes each missing folder on
 * that path with mode 0700.
 */
#include "prompt/history_file.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

HString historyPath() {
  const char* state = getenv("XDG_STATE_HOME");
  HString path;
  // A relative XDG_STATE_HOME is ignored, and HOME is used instead.
  if (state != nullptr && state[0] == '/') {
    path.Format("%s/tavix/history", state);
    return path;
  }
  const char* home = getenv("HOME");
  if (home != nullptr && home[0] != '\0') path.Format("%s/.local/state/tavix/history", home);
  return path;
}

bool makeFoldersFor(const char* path, HString& reason) {
  char* folder = strdup(path);
  if (folder == nullptr) {
    reason = strerror(ENOMEM);
    return false;
  }
  bool made = true;
  // The search begins after the first character, so a leading '/' never cuts off an empty name.
  // Each later slash is cut in turn to make that prefix; the last part, the file itself, is never
  // made.
  for (char* slash = strchr(folder + 1, '/'); made && slash != nullptr;
       slash = strchr(slash + 1, '/')) {
    *slash = '\0';
    // A folder that already exists is not an error.
    if (mkdir(folder, 0700) != 0 && errno != EEXIST) {
      reason = strerror(errno);
      made = false;
    }
    *slash = '/';
  }
  free(folder);
  return made;
}
