/*
 * Answers integer questions about a second string inside a first: its occurrence count, whether it
 * starts or ends the first, and where its last occurrence begins. Each run measures both arguments
 * with strlen, so nothing after a null byte counts. Counting and finding last refuse an empty
 * second string with a logged error and return false. Only the prefix and suffix tests take
 * -noCase, which folds ASCII letters alone.
 */
#include "extras/searching.h"

#include <string.h>

#include "command.h"
#include "extras/given_options.h"
#include "search/delimiter_string.h"

namespace {

enum EndOption { kNoCaseOption };
// Shared by strStartsWith and strEndsWith, so kNoCaseOption has one index in both; it is a flag
// without a value.
constexpr OptionDescription kEndOptions[] = {{kNoCaseOption, "noCase", false}};
static_assert(optionsInOrder(kEndOptions), "each option's index is its place");

char folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the length bytes at a and b are the same, ASCII letters folded when noCase.
bool same(const char* a, const char* b, size_t length, bool noCase) {
  // A zero length is equal in both branches. With noCase, "ABC" and "abC" both fold to "abc" and
  // answer true.
  if (!noCase) return memcmp(a, b, length) == 0;
  for (size_t i = 0; i < length; ++i) {
    if (folded(a[i]) != folded(b[i])) return false;
  }
  return true;
}

// An empty subString has no occurrences to count or find.
bool refusesEmpty(const char* sub) {
  if (*sub != '\0') return false;
  Command::logError("Second argument cannot be an empty string");
  return true;
}

// Where the last occurrence of sub (subLength bytes, at least one) begins in
// text, or -1: Knuth-Morris-Pratt from the end, on both texts read backwards,
// so that any text and sub take time in proportion to their lengths.
int lastOccurrence(const char* text, size_t length, const char* sub, size_t subLength) {
  if (subLength > length) return -1;
  // border[i]: the longest proper border of sub's last i + 1 bytes.
  size_t* border = new size_t[subLength]();
  // Reads a string from its end, so both passes below are ordinary KMP over the reversed sub and
  // the reversed text.
  const auto backwards = [](const char* bytes, size_t size, size_t i) {
    return bytes[size - 1 - i];
  };
  size_t matched = 0;
  for (size_t i = 1; i < subLength; ++i) {
    while (matched > 0 && backwards(sub, subLength, i) != backwards(sub, subLength, matched))
      matched = border[matched - 1];
    if (backwards(sub, subLength, i) == backwards(sub, subLength, matched)) ++matched;
    border[i] = matched;
  }
  int found = -1;
  matched = 0;
  // The first full match in the reversed text is the rightmost one in text. Example: text "abab"
  // and sub "ab" match fully at i = 1, so found = 4 - 1 - 1 = 2.
  for (size_t i = 0; i < length; ++i) {
    while (matched > 0 && backwards(text, length, i) != backwards(sub, subLength, matched))
      matched = border[matched - 1];
    if (backwards(text, length, i) == backwards(sub, subLength, matched)) ++matched;
    if (matched == subLength) {
      found = static_cast<int>(length - 1 - i);
      break;
    }
  }
  delete[] border;
  return found;
}

}  // namespace

const CommandDescription StrCountCmd::kDescription =
    stringCommand("strCount", "Count Sub-strings", "\"string\" \"subString\"", Variable::TypeInt);

const CommandDescription StrStartsWithCmd::kDescription =
    stringCommand("strStartsWith", "Starts With", "\"string\" \"prefix\"", Variable::TypeInt)
        .withOptions(kEndOptions);

const CommandDescription StrEndsWithCmd::kDescription =
    stringCommand("strEndsWith", "Ends With", "\"string\" \"suffix\"", Variable::TypeInt)
        .withOptions(kEndOptions);

const CommandDescription StrFindLastCmd::kDescription = stringCommand(
    "strFindLast", "Find Last Sub-string", "\"string\" \"subString\"", Variable::TypeInt);

bool StrCountCmd::run(const TArray<CommandOption>& /*options*/, const TArray<Variable>& args,
                      Variable& result) {
  const char* text = args[0].getStringValue(-1);
  const char* sub = args[1].getStringValue(-1);
  if (refusesEmpty(sub)) return false;
  // sub is the delimiter StringDelimiters looks for in text. Each delimiter its callback reports
  // adds one, and the two positions are unused.
  const DelimiterString string(sub, strlen(sub));
  const StringDelimiters occurrences(string, text, strlen(text));
  int count = 0;
  occurrences.eachDelimiter([&count](size_t, size_t) { ++count; });
  result.setValue(count, -1);
  return true;
}

bool StrStartsWithCmd::run(const TArray<CommandOption>& options, const TArray<Variable>& args,
                           Variable& result) {
  const char* text = args[0].getStringValue(-1);
  const char* prefix = args[1].getStringValue(-1);
  const size_t length = strlen(text);
  const size_t prefixLength = strlen(prefix);
  const bool noCase = GivenOptions(options).has(kNoCaseOption);
  // The length guard comes first, so same never reads past text. An empty prefix passes it and
  // gives 1.
  result.setValue(prefixLength <= length && same(text, prefix, prefixLength, noCase) ? 1 : 0, -1);
  return true;
}

bool StrEndsWithCmd::run(const TArray<CommandOption>& options, const TArray<Variable>& args,
                         Variable& result) {
  const char* text = args[0].getStringValue(-1);
  const char* suffix = args[1].getStringValue(-1);
  const size_t length = strlen(text);
  const size_t suffixLength = strlen(suffix);
  const bool noCase = GivenOptions(options).has(kNoCaseOption);
  // The guard short-circuits before text + length - suffixLength could point before text. Example:
  // "file.TXT" with ".txt" and -noCase compares from byte 4 and gives 1.
  result.setValue(
      suffixLength <= length && same(text + length - suffixLength, suffix, suffixLength, noCase)
          ? 1
          : 0,
      -1);
  return true;
}

bool StrFindLastCmd::run(const TArray<CommandOption>& /*options*/, const TArray<Variable>& args,
                         Variable& result) {
  const char* text = args[0].getStringValue(-1);
  const char* sub = args[1].getStringValue(-1);
  if (refusesEmpty(sub)) return false;
  result.setValue(lastOccurrence(text, strlen(text), sub, strlen(sub)), -1);
  return true;
}
