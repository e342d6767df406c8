/*
 * Builds new strings from the arguments. Each run first works out the result's byte length, then
 * allocates one ResultText of exactly that size, fills it and stores it. strRepeat and strJoin can
 * grow past the host's limit, so they check the total with fitsResult before allocating;
 * strReverse's result is as long as its text.
 */
#include "extras/building.h"

#include <string.h>

#include "command.h"
#include "extras/given_options.h"
#include "extras/result_text.h"
#include "extras/utf8_text.h"

namespace {

enum ReverseOption { kReverseUtf8Option };
constexpr OptionDescription kReverseOptions[] = {{kReverseUtf8Option, "utf8", false}};
static_assert(optionsInOrder(kReverseOptions), "each option's index is its place");

}  // namespace

const CommandDescription StrRepeatCmd::kDescription =
    stringCommand("strRepeat", "Repeat String", "\"string\" count", Variable::TypeString);

const CommandDescription StrReverseCmd::kDescription =
    stringCommand("strReverse", "Reverse String", "\"string\"", Variable::TypeString)
        .withOptions(kReverseOptions);

const CommandDescription StrJoinCmd::kDescription =
    stringCommand("strJoin", "Join Strings", "array \"separator\"", Variable::TypeString);

bool StrRepeatCmd::run(const TArray<CommandOption>& /*options*/, const TArray<Variable>& args,
                       Variable& result) {
  const char* text = args[0].getStringValue(-1);
  const int count = args[1].getIntValue(-1);
  if (count < 0) {
    Command::logError("Count cannot be negative");
    return false;
  }
  const size_t length = strlen(text);
  // The product is taken in 64 bits, so fitsResult sees the true size: 100,000 bytes times 30,000
  // is 3,000,000,000, which is refused.
  if (!fitsResult(uint64_t{length} * static_cast<uint64_t>(count))) return false;
  const size_t total = length * static_cast<size_t>(count);
  ResultText repeated(total);
  char* out = repeated.bytes();
  // A zero count or an empty string gives total 0: nothing is written, and storeIn yields an empty
  // string.
  if (total > 0) {
    // Each copy doubles what is there, so a short string costs as few calls as a long one.
    memcpy(out, text, length);
    // For "ab" and count 5 (total 10), the first copy writes 2 bytes, then copies of 2, 4 and the
    // last 2 bring it to 4, 8 and 10. The source [0, done) never overlaps the destination, which
    // starts at done.
    for (size_t done = length; done < total; done *= 2)
      memcpy(out + done, out, done < total - done ? done : total - done);
  }
  return repeated.storeIn(result);
}

bool StrReverseCmd::run(const TArray<CommandOption>& options, const TArray<Variable>& args,
                        Variable& result) {
  const char* text = args[0].getStringValue(-1);
  const size_t length = strlen(text);
  const bool utf8 = GivenOptions(options).has(kReverseUtf8Option);
  if (utf8 && !requireUtf8(text, length)) return false;
  ResultText reversed(length);
  char* out = reversed.bytes();
  if (!utf8) {
    for (size_t i = 0; i < length; ++i) out[i] = text[length - 1 - i];
  } else {
    // Walks back one character at a time and copies each one forward, so a character's bytes keep
    // their order: "aé" (61 C3 A9) gives C3 A9 61.
    for (size_t end = length; end > 0;) {
      const size_t start = previousCharacter(text, end);
      memcpy(out, text + start, end - start);
      out += end - start;
      end = start;
    }
  }
  return reversed.storeIn(result);
}

bool StrJoinCmd::run(const TArray<CommandOption>& /*options*/, const TArray<Variable>& args,
                     Variable& result) {
  const Variable& array = args[0];
  const char* separator = args[1].getStringValue(-1);
  const size_t separatorLength = strlen(separator);
  const int count = array.getCount();
  uint64_t total = 0;
  for (int i = 0; i < count; ++i) total += strlen(array.getStringValue(i));
  // Separators go only between elements: ["a", "bc"] with ", " gives 3 + 2 = 5 bytes, and an empty
  // array gives an empty string.
  if (count > 1) total += uint64_t{separatorLength} * static_cast<uint64_t>(count - 1);
  if (!fitsResult(total)) return false;
  ResultText joined(static_cast<size_t>(total));
  char* out = joined.bytes();
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      memcpy(out, separator, separatorLength);
      out += separatorLength;
    }
    const char* element = array.getStringValue(i);
    const size_t elementLength = strlen(element);
    memcpy(out, element, elementLength);
    out += elementLength;
  }
  return joined.storeIn(result);
}
