// strMatch on any pattern and string, with any flags, against a plain
// recursive glob matcher written from the command reference. The first byte
// picks the flags; the rest are the pattern and the string, separated by a
// NUL byte. (command_fuzzer runs every command of both modules on any
// arguments; tests/module/extras_differential.py holds the others to Python.)
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "command.h"
#include "fuzz_support.h"
#include "host/log_capture.h"
#include "host/module_set.h"

namespace {

size_t utf8Length(const std::string& text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

uint32_t codePoint(const std::string& text, size_t at, size_t length) {
  uint32_t c = static_cast<unsigned char>(text[at]) & (length == 1 ? 0x7F : 0x7F >> length);
  for (size_t i = 1; i < length; ++i)
    c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  return c;
}

bool validUtf8(const std::string& text) {
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80                    ? 1
                          : lead >= 0xC2 && lead <= 0xDF ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    if (length == 0 || text.size() - at < length) return false;
    for (size_t i = 1; i < length; ++i)
      if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
    const uint32_t c = codePoint(text, at, length);
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    at += length;
  }
  return true;
}

uint32_t folded(uint32_t c) {
  return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

// The glob rules of the reference, one piece at a time, every way a star may
// go tried (remembered, so that it ends): the model strMatch is held to.
class GlobModel {
 public:
  GlobModel(std::string pattern, std::string text, bool noCase, bool characters)
      : p(std::move(pattern)), s(std::move(text)), noCase(noCase), characters(characters) {}

  // 1 or 0, or -1 when the pattern cannot be read.
  int run() {
    for (size_t at = 0; at < p.size(); ++at) {
      if (p[at] == '\\') {
        if (++at == p.size()) return -1;
        continue;
      }
      if (p[at] != '[') continue;
      const size_t end = setEnd(at);
      if (end == std::string::npos) return -1;
      at = end - 1;
    }
    return matches(0, 0) ? 1 : 0;
  }

 private:
  size_t step(const std::string& text, size_t at) const {
    return characters ? utf8Length(text, at) : 1;
  }
  uint32_t unit(const std::string& text, size_t at) const {
    return characters ? codePoint(text, at, utf8Length(text, at))
                      : static_cast<unsigned char>(text[at]);
  }
  // Past the ] of the set that opens at at; npos when it has none (or a \ ends the pattern).
  size_t setEnd(size_t at) const {
    size_t i = at + 1;
    if (i < p.size() && (p[i] == '!' || p[i] == '^')) ++i;
    for (bool first = true; i < p.size(); first = false) {
      if (p[i] == ']' && !first) return i + 1;
      if (p[i] == '\\' && ++i == p.size()) return std::string::npos;
      i += step(p, i);
    }
    return std::string::npos;
  }
  // Whether c is a member of the set that opens at at, before any negation.
  bool isMember(size_t at, uint32_t c) const {
    size_t i = at + 1;
    if (i < p.size() && (p[i] == '!' || p[i] == '^')) ++i;
    bool held = false;
    for (bool first = true; !(p[i] == ']' && !first); first = false) {
      if (p[i] == '\\') ++i;
      const uint32_t low = unit(p, i);
      i += step(p, i);
      uint32_t high = low;
      if (i + 1 < p.size() && p[i] == '-' && p[i + 1] != ']') {
        ++i;
        if (p[i] == '\\') ++i;
        high = unit(p, i);
        i += step(p, i);
      }
      held = held || (c >= low && c <= high);
    }
    return held;
  }
  bool negated(size_t at) const {
    return at + 1 < p.size() && (p[at + 1] == '!' || p[at + 1] == '^');
  }
  bool matches(size_t pi, size_t si) {
    const auto key = std::make_pair(pi, si);
    const auto known = memo.find(key);
    if (known != memo.end()) return known->second;
    bool result = false;
    if (pi == p.size()) {
      result = si == s.size();
    } else if (p[pi] == '*') {
      result = matches(pi + 1, si) || (si < s.size() && matches(pi, si + step(s, si)));
    } else if (si < s.size()) {
      if (p[pi] == '?') {
        result = matches(pi + 1, si + step(s, si));
      } else if (p[pi] == '[') {
        const uint32_t c = unit(s, si);
        const uint32_t upper = c >= 'a' && c <= 'z' ? c - 32 : c;
        const bool held =
            isMember(pi, c) || (noCase && (isMember(pi, folded(c)) || isMember(pi, upper)));
        result = held != negated(pi) && matches(setEnd(pi), si + step(s, si));
      } else {
        const size_t at = p[pi] == '\\' ? pi + 1 : pi;
        const bool same = noCase ? folded(static_cast<unsigned char>(p[at])) ==
                                       folded(static_cast<unsigned char>(s[si]))
                                 : p[at] == s[si];
        result = same && matches(at + 1, si + 1);
      }
    }
    memo[key] = result;
    return result;
  }

  std::string p;
  std::string s;
  bool noCase;
  bool characters;
  std::map<std::pair<size_t, size_t>, bool> memo;
};

Variable stringValue(const std::string& text) {
  Variable value;
  value.setValue(text.c_str(), -1);
  return value;
}

// Runs a command; its result, whether it ran to success, and what it logged.
struct Run {
  bool ok;
  Variable result;
  TArray<LogEntry> log;
};

void run(const char* name, TArray<Variable>& args, const std::vector<int>& flags, Run& outcome) {
  Command* command = fuzzedModules().find(name);
  require(command != nullptr, "the extras module is loaded");
  TArray<CommandOption> options;
  for (int index : flags) {
    options.add(CommandOption::given(index, Variable()));
  }
  LogCapture capture(outcome.log);
  require(command->checkArgSyntax(args, options), "the arguments fit the command's syntax");
  outcome.ok = command->execute(options, args, outcome.result);
  require(outcome.ok || outcome.log.count() == 1, "a command fails only after one error");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 1) return 0;
  const bool noCase = (bytes[0] & 1) != 0;
  const bool characters = (bytes[0] & 2) != 0;
  const std::string input(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  const size_t split = input.find('\0');
  const std::string pattern = input.substr(0, split);
  std::string text = split == std::string::npos ? "" : input.substr(split + 1);
  text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());  // host strings hold no NUL
  TArray<Variable> args;
  args.add(stringValue(pattern));
  args.add(stringValue(text));
  std::vector<int> flags;
  if (noCase) flags.push_back(0);
  if (characters) flags.push_back(1);
  Run outcome;
  run("strMatch", args, flags, outcome);
  if (characters && (!validUtf8(pattern) || !validUtf8(text))) {
    require(!outcome.ok, "strMatch -utf8 refuses text that is not UTF-8");
    return 0;
  }
  const int expected = GlobModel(pattern, text, noCase, characters).run();
  require(expected < 0 ? !outcome.ok : outcome.ok && outcome.result.getIntValue(-1) == expected,
          "strMatch answers as the glob rules do");
  return 0;
}
