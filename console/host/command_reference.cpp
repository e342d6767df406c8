#include "host/command_reference.h"

#include <string.h>

bool referenceSection(const char* name, const char** text, size_t* length) {
  const size_t nameLength = strlen(name);
  for (const char* at = strstr(kCommandReference, "\n## "); at != nullptr;
       at = strstr(at + 1, "\n## ")) {
    const char* title = at + 4;
    if (strncmp(title, name, nameLength) != 0 || title[nameLength] != '\n') continue;
    const char* start = title + nameLength + 1;
    const char* end = strstr(start, "\n## ");
    *text = start;
    *length = end != nullptr ? static_cast<size_t>(end - start) : strlen(start);
    return true;
  }
  return false;
}
