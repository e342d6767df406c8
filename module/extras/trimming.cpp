/*
 * Implements strTrim and strPad over each string's strlen bytes. Trimming moves a start index
 * forward and an end index back past members of a TrimSet, taken from -chars or else white space,
 * and copies the bytes between. Padding checks width and fill, then writes text and fills into one
 * ResultText, fills first with -left. With -utf8 every input must be valid UTF-8, and sizes count
 * characters.
 */
#include "extras/trimming.h"

#include <string.h>

#include "command.h"
#include "extras/given_options.h"
#include "extras/result_text.h"
#include "extras/utf8_text.h"

namespace {

enum TrimOption { kCharsOption, kTrimLeftOption, kTrimRightOption, kTrimUtf8Option };
constexpr OptionDescription kTrimOptions[] = {{kCharsOption, "chars", true},
                                              {kTrimLeftOption, "left", false},
                                              {kTrimRightOption, "right", false},
                                              {kTrimUtf8Option, "utf8", false}};
static_assert(optionsInOrder(kTrimOptions), "each option's index is its place");

enum PadOption { kFillOption, kPadLeftOption, kPadUtf8Option };
constexpr OptionDescription kPadOptions[] = {
    {kFillOption, "fill", true}, {kPadLeftOption, "left", false}, {kPadUtf8Option, "utf8", false}};
static_assert(optionsInOrder(kPadOptions), "each option's index is its place");

// Space, tab, line feed, carriage return, vertical tab and form feed.
constexpr char kWhiteSpace[] = " \t\n\r\v\f";

// The bytes [start, end) of text, as the result.
bool storePart(const char* text, size_t start, size_t end, Variable& result) {
  ResultText part(end - start);
  memcpy(part.bytes(), text + start, end - start);
  return part.storeIn(result);
}

// A set of bytes, or with -utf8 of characters, to trim.
class TrimSet {
 public:
  // m_set is kept as a pointer, not copied, so the set string must outlive the TrimSet. Byte mode
  // needs only the table built here.
  TrimSet(const char* set, bool characters) : m_set(set), m_characters(characters) {
    for (const char* at = set; *at != '\0'; ++at) m_bytes[static_cast<unsigned char>(*at)] = true;
  }
  // The length of the member that begins at text[at] (before end), or 0.
  size_t memberAt(const char* text, size_t at, size_t end) const {
    // Byte mode tests one byte against the table. Character mode answers the decoded sequence's
    // length when the set holds it, for example 2 for "é".
    if (!m_characters) return m_bytes[static_cast<unsigned char>(text[at])] ? 1 : 0;
    uint32_t character = 0;
    const size_t size = utf8Sequence(text, at, end, character);
    return holds(character) ? size : 0;
  }

 private:
  bool holds(uint32_t character) const {
    // Decodes the set afresh on each call. run has already checked it with requireUtf8, so each
    // step advances by at least one byte.
    const size_t length = strlen(m_set);
    for (size_t at = 0; at < length;) {
      uint32_t member = 0;
      at += utf8Sequence(m_set, at, length, member);
      if (member == character) return true;
    }
    return false;
  }

  const char* m_set;
  bool m_characters;
  bool m_bytes[256] = {};
};

}  // namespace

const CommandDescription StrTrimCmd::kDescription =
    stringCommand("strTrim", "Trim Characters", "\"string\"", Variable::TypeString)
        .withOptions(kTrimOptions);

const CommandDescription StrPadCmd::kDescription =
    stringCommand("strPad", "Pad String", "\"string\" width", Variable::TypeString)
        .withOptions(kPadOptions);

bool StrTrimCmd::run(const TArray<CommandOption>& options, const TArray<Variable>& args,
                     Variable& result) {
  const char* text = args[0].getStringValue(-1);
  const size_t length = strlen(text);
  const GivenOptions given(options);
  const char* chars = given.has(kCharsOption) ? given.value(kCharsOption) : kWhiteSpace;
  const bool utf8 = given.has(kTrimUtf8Option);
  if (utf8 && (!requireUtf8(text, length) || !requireUtf8(chars, strlen(chars)))) return false;
  // Either end alone trims that end; neither or both trim both.
  const bool left = given.has(kTrimLeftOption) || !given.has(kTrimRightOption);
  const bool right = given.has(kTrimRightOption) || !given.has(kTrimLeftOption);
  const TrimSet set(chars, utf8);
  size_t start = 0;
  size_t end = length;
  // Each step skips one whole member, so a character is never split. Text made only of members
  // gives an empty result.
  for (size_t member = 0; left && start < end && (member = set.memberAt(text, start, end)) > 0;)
    start += member;
  while (right && end > start) {
    // With -utf8, last steps back to the final character's lead byte, so a multi-byte member is
    // tested whole. Example: the default set on "  héllo\t" gives [2, 8), which is "héllo".
    const size_t last = utf8 ? previousCharacter(text, end) : end - 1;
    if (set.memberAt(text, last, end) == 0) break;
    end = last;
  }
  return storePart(text, start, end, result);
}

bool StrPadCmd::run(const TArray<CommandOption>& options, const TArray<Variable>& args,
                    Variable& result) {
  const char* text = args[0].getStringValue(-1);
  const size_t length = strlen(text);
  const int width = args[1].getIntValue(-1);
  const GivenOptions given(options);
  const bool utf8 = given.has(kPadUtf8Option);
  const char* fill = given.has(kFillOption) ? given.value(kFillOption) : " ";
  const size_t fillLength = strlen(fill);
  // The checks run in this order: text encoding, width sign, fill encoding, fill length. The first
  // that fails logs its error and returns false.
  if (utf8 && !requireUtf8(text, length)) return false;
  if (width < 0) {
    Command::logError("Width cannot be negative");
    return false;
  }
  if (utf8 && !requireUtf8(fill, fillLength)) return false;
  if (fillLength == 0 || (utf8 ? characterCount(fill, fillLength) : fillLength) != 1) {
    Command::logError("Fill must be one character");
    return false;
  }
  const size_t current = utf8 ? characterCount(text, length) : length;
  const size_t pad = current < static_cast<size_t>(width) ? width - current : 0;
  // The size is summed in 64 bits and judged by fitsResult before any buffer exists. Example:
  // -utf8, "héllo" (6 bytes, 5 characters), width 8 and fill "·" (2 bytes) give pad 3 and 12
  // bytes.
  if (!fitsResult(uint64_t{length} + uint64_t{pad} * fillLength)) return false;
  ResultText padded(length + pad * fillLength);
  char* out = padded.bytes();
  if (!given.has(kPadLeftOption)) {
    memcpy(out, text, length);
    out += length;
  }
  if (fillLength == 1) {
    memset(out, fill[0], pad);
    out += pad;
  } else {
    for (size_t i = 0; i < pad; ++i, out += fillLength) memcpy(out, fill, fillLength);
  }
  if (given.has(kPadLeftOption)) memcpy(out, text, length);
  return padded.storeIn(result);
}
