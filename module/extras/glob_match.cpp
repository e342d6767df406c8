/*
 * Runs strMatch. It reads the pattern and the string, and checks both with requireUtf8 when -utf8
 * is given. It then builds a GlobPattern with the -noCase and -utf8 settings and stores 1 or 0
 * from matching the whole string. A pattern that cannot be read logs its reason and fails the run.
 */
#include "extras/glob_match.h"

#include <string.h>

#include "command.h"
#include "extras/given_options.h"
#include "extras/glob_pattern.h"
#include "extras/utf8_text.h"

namespace {

enum MatchOption { kNoCaseOption, kUtf8Option };
constexpr OptionDescription kMatchOptions[] = {{kNoCaseOption, "noCase", false},
                                               {kUtf8Option, "utf8", false}};
static_assert(optionsInOrder(kMatchOptions), "each option's index is its place");

}  // namespace

const CommandDescription StrMatchCmd::kDescription =
    stringCommand("strMatch", "Match Glob Pattern", "\"pattern\" \"string\"", Variable::TypeInt)
        .withOptions(kMatchOptions);

bool StrMatchCmd::run(const TArray<CommandOption>& options, const TArray<Variable>& args,
                      Variable& result) {
  const char* pattern = args[0].getStringValue(-1);
  const char* text = args[1].getStringValue(-1);
  const size_t patternLength = strlen(pattern);
  const size_t length = strlen(text);
  const GivenOptions given(options);
  const bool utf8 = given.has(kUtf8Option);
  // Both are checked before the pattern is read, since in character mode GlobPattern expects valid
  // UTF-8 from each.
  if (utf8 && (!requireUtf8(pattern, patternLength) || !requireUtf8(text, length))) return false;
  const GlobPattern glob(pattern, patternLength, given.has(kNoCaseOption), utf8);
  if (glob.error() != nullptr) {
    Command::logError("%s", glob.error());
    return false;
  }
  result.setValue(glob.matches(text, length) ? 1 : 0, -1);
  return true;
}
