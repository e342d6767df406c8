// The token engine and the two token commands, on any text and delimiters:
// the first byte picks the mode and how far into the engine's 16-, 32- and
// 64-byte blocks the text is pushed, the second how many of the next bytes
// are the delimiters; the rest is the text. The engine must find what a
// plain byte loop finds, and strTokArray must give exactly the tokens that a
// walk of strTok calls gives on the same text.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "command.h"
#include "commands/token_engine.h"
#include "fuzz_support.h"
#include "host/log_capture.h"
#include "host/module_set.h"

namespace {

// How many bytes push the text towards a block's edge.
const size_t kPushes[] = {0, 1, 13, 14, 15, 16, 17, 29, 30, 31, 32, 33, 61, 62, 63, 64, 65, 127};

// The tokens by the rule, a byte at a time.
std::vector<std::string> plainSplit(const std::string& text, const std::string& delims,
                                    bool matchAll) {
  std::vector<std::string> tokens;
  size_t start = 0;
  while (start < text.size()) {
    size_t at = matchAll ? text.find(delims, start) : text.find_first_of(delims, start);
    if (at == std::string::npos) at = text.size();
    if (at > start || (matchAll && at < text.size()))
      tokens.push_back(text.substr(start, at - start));
    if (at == text.size()) break;
    start = matchAll ? at + delims.size() : text.find_first_not_of(delims, at);
    if (start == std::string::npos) break;
  }
  return tokens;
}

Command& commandNamed(const char* name) {
  Command* command = fuzzedModules().find(name);
  require(command != nullptr, "the module registers the token commands");
  return *command;
}

// Runs command on text (none when null) with the options, and returns its result.
Variable run(Command& command, const char* text, const std::string& delims, bool matchAll) {
  TArray<Variable> args;
  if (text != nullptr) {
    Variable value;
    value.setValue(text, -1);
    args.add(static_cast<Variable&&>(value));
  }
  TArray<CommandOption> options;
  Variable value;
  value.setValue(delims.c_str(), -1);
  options.add(CommandOption::given(0, value));
  if (matchAll) options.add(CommandOption::given(1, Variable()));
  Variable result;
  require(command.checkArgSyntax(args, options) && command.execute(options, args, result),
          "a token command runs on a string and non-empty delimiters");
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 3) return 0;
  const bool matchAll = (bytes[0] & 1) != 0;
  const size_t push = kPushes[(bytes[0] >> 1) % (sizeof(kPushes) / sizeof(kPushes[0]))];
  const size_t delimsLength = std::min<size_t>(1 + bytes[1] % 24, size - 2);
  std::string delims(reinterpret_cast<const char*>(bytes) + 2, delimsLength);
  std::string text =
      std::string(push, 'p') +
      std::string(reinterpret_cast<const char*>(bytes) + 2 + delimsLength, size - 2 - delimsLength);
  // Host strings hold no NUL.
  delims.erase(std::remove(delims.begin(), delims.end(), '\0'), delims.end());
  text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
  if (delims.empty()) return 0;

  std::vector<std::string> engine;
  withDelimiters(delims.data(), delims.size(), matchAll, text.data(), text.size(),
                 [&](auto& delimiters) {
                   eachToken(delimiters, [&](size_t start, size_t end) {
                     engine.push_back(text.substr(start, end - start));
                   });
                   return 0;
                 });
  require(engine == plainSplit(text, delims, matchAll), "the engine splits as the byte loop does");

  TArray<LogEntry> quiet;
  LogCapture capture(quiet);
  const Variable array = run(commandNamed("strTokArray"), text.c_str(), delims, matchAll);
  std::vector<std::string> tokens;
  for (int i = 0; i < array.getCount(); ++i) tokens.push_back(array.getStringValue(i));
  require(tokens == engine, "strTokArray gives the engine's tokens");
  Command& strTok = commandNamed("strTok");
  std::vector<std::string> walk;
  walk.push_back(run(strTok, text.c_str(), delims, matchAll).getStringValue(-1));
  // In character-set mode a text that begins with a delimiter gives strTok
  // an empty first token, which strTokArray has not.
  if (!matchAll && !text.empty() && delims.find(text[0]) != std::string::npos) {
    require(walk.back().empty(), "strTok's first token before a leading delimiter is empty");
    walk.pop_back();
    walk.push_back(run(strTok, nullptr, delims, matchAll).getStringValue(-1));
  }
  while (walk.size() < tokens.size() + 2)
    walk.push_back(run(strTok, nullptr, delims, matchAll).getStringValue(-1));
  require(std::vector<std::string>(walk.begin(), walk.begin() + tokens.size()) == tokens,
          "strTok's walk gives strTokArray's tokens, in order");
  require(walk[tokens.size()].empty() && walk[tokens.size() + 1].empty(),
          "after the last token strTok gives the empty string");
  return 0;
}
