/*
 * Finds sections of the built-in reference by their "## NAME" headings, matching the whole heading
 * line. It finds the module that provides a command by scanning the "# FILE.hll: " headings that
 * come before that command's section; the last one before the section wins.
 */
#include "host/command_reference.h"

#include <string.h>

bool referenceSection(const char* name, const char** text, size_t* length) {
  const size_t nameLength = strlen(name);
  for (const char* at = strstr(kCommandReference, "\n## "); at != nullptr;
       at = strstr(at + 1, "\n## ")) {
    const char* title = at + 4;
    // The heading must end right after the name, so "join" does not match "## joinAll".
    if (strncmp(title, name, nameLength) != 0 || title[nameLength] != '\n') continue;
    const char* start = title + nameLength + 1;
    const char* end = strstr(start, "\n## ");
    *text = start;
    *length = end != nullptr ? static_cast<size_t>(end - start) : strlen(start);
    return true;
  }
  return false;
}

bool referenceModule(const char* name, HString& fileName) {
  const char* text = nullptr;
  size_t length = 0;
  if (!referenceSection(name, &text, &length)) return false;
  fileName.Empty();
  for (const char* line = kCommandReference; line != nullptr && line < text;) {
    const char* end = strchr(line, '\n');
    const char* named = strstr(line, ".hll: ");
    if (strncmp(line, "# ", 2) == 0 && named != nullptr && (end == nullptr || named < end))
      fileName.Format("%.*s", static_cast<int>(named + 4 - line - 2), line + 2);
    line = end != nullptr ? end + 1 : nullptr;
  }
  return !fileName.IsEmpty();
}
