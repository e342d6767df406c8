// The delimiter scan against the plain byte loop: the first byte sets how
// many of the next bytes make the delimiters (a set, and the same bytes as a
// string), the rest is the text, searched from every position.
#include <cstdint>
#include <string>

#include "commands/token_scan.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 2) return 0;
  const size_t delimsLength = 1 + bytes[0] % 24 < size - 1 ? 1 + bytes[0] % 24 : size - 1;
  const std::string delims(reinterpret_cast<const char*>(bytes) + 1, delimsLength);
  const std::string text(reinterpret_cast<const char*>(bytes) + 1 + delimsLength,
                         size - 1 - delimsLength);
  const DelimiterSet set(delims.data(), delims.size());
  const DelimiterString string(delims.data(), delims.size());
  for (size_t from = 0; from <= text.size(); ++from) {
    size_t plain = from;
    while (plain < text.size() && delims.find(text[plain]) == std::string::npos) ++plain;
    require(set.find(text.data(), from, text.size()) == plain,
            "the set is found where the byte loop finds it");
    size_t run = plain;
    while (run < text.size() && delims.find(text[run]) != std::string::npos) ++run;
    require(set.skip(text.data(), plain, text.size()) == run,
            "a run of the set ends where the loop says");
    const size_t found = text.find(delims, from);
    require(string.find(text.data(), from, text.size()) ==
                (found == std::string::npos ? text.size() : found),
            "the string is found where a plain search finds it");
  }
  return 0;
}
