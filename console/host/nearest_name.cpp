#include "host/nearest_name.h"

#include <string.h>

namespace {

constexpr size_t kLongestCompared = 64;  // longer names are nobody's typo of a known one
constexpr size_t kMostEdits = 2;

// strlen that stops looking after limit bytes (the Windows C runtime's
// import library has no strnlen).
size_t lengthUpTo(const char* text, size_t limit) {
  size_t length = 0;
  while (length < limit && text[length] != '\0') ++length;
  return length;
}

char folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// How many bytes a and b begin with alike, letters compared without regard
// to case; 0 when b is null.
size_t sharedPrefix(const char* a, const char* b) {
  size_t length = 0;
  while (b != nullptr && a[length] != '\0' && folded(a[length]) == folded(b[length])) ++length;
  return length;
}

// Levenshtein distance, letters compared without regard to case; b at most
// kLongestCompared + kMostEdits bytes.
size_t editDistance(const char* a, size_t aLength, const char* b, size_t bLength) {
  size_t row[kLongestCompared + kMostEdits + 1];
  for (size_t j = 0; j <= bLength; ++j) row[j] = j;
  for (size_t i = 1; i <= aLength; ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= bLength; ++j) {
      const size_t above = row[j];
      const size_t substitute = diagonal + (folded(a[i - 1]) == folded(b[j - 1]) ? 0 : 1);
      const size_t shorter = (above < row[j - 1] ? above : row[j - 1]) + 1;
      row[j] = substitute < shorter ? substitute : shorter;
      diagonal = above;
    }
  }
  return row[bLength];
}

}  // namespace

const char* nearestName(const char* name, const TArray<const char*>& names) {
  const size_t length = strlen(name);
  if (length == 0 || length > kLongestCompared) return nullptr;
  const size_t allowed = length < 6 ? 1 : kMostEdits;
  const char* nearest = nullptr;
  size_t best = allowed + 1;
  for (int i = 0; i < names.count(); ++i) {
    // A name longer by more than the edits allowed cannot be near.
    const size_t otherLength = lengthUpTo(names[i], length + allowed + 1);
    if (otherLength > length + allowed || strcmp(name, names[i]) == 0) continue;
    const size_t distance = editDistance(name, length, names[i], otherLength);
    if (distance > allowed) continue;
    // The same letters in another case come first: they are distance 0 here.
    // Between names as near, the one that begins as name does for longer wins:
    // strRepla is strReplace cut short, not strRight mistyped.
    if (distance < best ||
        (distance == best && sharedPrefix(name, names[i]) > sharedPrefix(name, nearest))) {
      best = distance;
      nearest = names[i];
    }
  }
  return nearest;
}
