// strMatch on any pattern and string, with any flags. The first byte picks
// the flags; the rest are the pattern and the string, separated by a NUL
// byte. Without a matcher of its own (tests/module/extras_differential.py
// holds strMatch to one), it checks what must hold of any answer: a string
// escaped byte by byte matches itself, and a match stays one with a star and
// anything more at either end. Time limits catch a match that is not linear.
#include <algorithm>
#include <cstdint>
#include <string>

#include "command.h"
#include "fuzz_support.h"
#include "host/log_capture.h"
#include "host/module_set.h"

namespace {

// strMatch's answer, or -1 when it refuses, after exactly one error.
int match(const std::string& pattern, const std::string& text, bool noCase, bool characters) {
  static Command* const command = fuzzedModules().find("strMatch");
  TArray<Variable> args;
  for (const std::string* value : {&pattern, &text}) {
    Variable argument;
    argument.setValue(value->c_str(), -1);
    args.add(argument);
  }
  TArray<CommandOption> options;
  if (noCase) options.add(CommandOption::given(0, Variable()));
  if (characters) options.add(CommandOption::given(1, Variable()));
  TArray<LogEntry> log;
  LogCapture capture(log);
  Variable result;
  require(command->checkArgSyntax(args, options), "the arguments fit strMatch's syntax");
  if (!command->execute(options, args, result)) {
    require(log.count() == 1 && log[0].level == LogLevel::Error, "a refusal logs one error");
    return -1;
  }
  return result.getIntValue(-1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 1) return 0;
  const bool noCase = (bytes[0] & 1) != 0;
  const bool characters = (bytes[0] & 2) != 0;
  std::string input(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  const size_t split = std::min(input.find('\0'), input.size());
  const std::string pattern = input.substr(0, split);
  std::string text = input.substr(std::min(split + 1, input.size()));
  text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());  // host strings hold no NUL

  const int answer = match(pattern, text, noCase, characters);
  require(answer != 1 || match("*" + pattern + "*", "x" + text + "y", noCase, characters) == 1,
          "a match stays one with a star and more at either end");
  std::string escaped;
  for (char c : text) escaped += std::string("\\") + c;
  const int itself = match(escaped, text, noCase, characters);
  require(itself == 1 || (characters && itself == -1),
          "a string escaped byte by byte matches itself");
  return 0;
}
