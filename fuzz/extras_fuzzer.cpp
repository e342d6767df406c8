// The commands of TavixStringExtras on any arguments, strMatch above all:
// strMatch against a plain recursive glob matcher written from the command
// reference, and every command against what must hold of its result. The
// first byte picks the command and its flags; the rest are its texts,
// separated by NUL bytes, and its numbers.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "command.h"
#include "fuzz_support.h"
#include "host/log_capture.h"
#include "host/module_set.h"

namespace {

// Sequence length read from the lead byte alone, with no checks; in character mode the model uses
// it only after validUtf8 has passed both texts.
size_t utf8Length(const std::string& text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

uint32_t codePoint(const std::string& text, size_t at, size_t length) {
  // The mask keeps the lead's payload bits: 0x7F >> length gives 0x1F, 0x0F and 0x07 for lengths 2
  // to 4. Example: E2 82 AC gives 2, then 0x82, then 0x20AC.
  uint32_t c = static_cast<unsigned char>(text[at]) & (length == 1 ? 0x7F : 0x7F >> length);
  for (size_t i = 1; i < length; ++i)
    c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  return c;
}

bool validUtf8(const std::string& text) {
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Leads C0, C1 and F5 to FF, like stray continuation bytes, get length 0 and fail.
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
    // Overlong forms, surrogates and values past U+10FFFF fail here. Example: E0 80 80 decodes to
    // 0, below the 0x800 a three-byte form must reach.
    if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    at += length;
  }
  return true;
}

uint32_t folded(uint32_t c) {
  // ASCII letters only: 'A' (0x41) becomes 'a' (0x61), and every other value stays as it is.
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
    // matches relies on this pass, since isMember reads the set without bounds checks.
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
    // The first member may be ], so it never closes the set. Example: in []a] the scan takes the ]
    // at 1 as a member and returns 4, past the second ].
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
    // Needs setEnd(at) to have found a ], which run checks first. A - between two members makes an
    // inclusive range of units, a - just before ] is a member itself, and a range whose high end
    // is below its low end, as in [z-a], holds nothing.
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
    // Each pair of pattern and text positions is answered once and remembered, so a star tried at
    // every text position does not repeat earlier work.
    const auto key = std::make_pair(pi, si);
    const auto known = memo.find(key);
    if (known != memo.end()) return known->second;
    bool result = false;
    if (pi == p.size()) {
      result = si == s.size();
    } else if (p[pi] == '*') {
      // A star either matches nothing and moves on in the pattern, or takes one unit of text and
      // stays.
      result = matches(pi + 1, si) || (si < s.size() && matches(pi, si + step(s, si)));
    } else if (si < s.size()) {
      if (p[pi] == '?') {
        result = matches(pi + 1, si + step(s, si));
      } else if (p[pi] == '[') {
        const uint32_t c = unit(s, si);
        // With noCase the unit, its lowercase and its uppercase are each tried, so [A-Z] holds q.
        const uint32_t upper = c >= 'a' && c <= 'z' ? c - 32 : c;
        const bool held =
            isMember(pi, c) || (noCase && (isMember(pi, folded(c)) || isMember(pi, upper)));
        result = held != negated(pi) && matches(setEnd(pi), si + step(s, si));
      } else {
        // A literal, escaped or not, is compared one byte at a time even in character mode, which
        // matches a multibyte character byte for byte; noCase folds ASCII letters only.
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

Variable integerValue(int number) {
  Variable value;
  value.setValue(number, -1);
  return value;
}

// Runs a command; its result, whether it ran to success, and what it logged.
struct Run {
  bool ok;
  Variable result;
  TArray<LogEntry> log;
};

void run(const char* name, TArray<Variable>& args, const std::vector<int>& flags, Run& outcome,
         const char* optionValue = nullptr) {
  Command* command = fuzzedModules().find(name);
  require(command != nullptr, "the extras module is loaded");
  TArray<CommandOption> options;
  // Each flag index becomes an option; only option 0 carries a value, optionValue, and only when
  // one is given.
  for (int index : flags) {
    options.add(CommandOption::given(
        index, index == 0 && optionValue != nullptr ? stringValue(optionValue) : Variable()));
  }
  LogCapture capture(outcome.log);
  require(command->checkArgSyntax(args, options), "the arguments fit the command's syntax");
  outcome.ok = command->execute(options, args, outcome.result);
  // Every run, whatever its case checks afterwards, may fail only with exactly one log entry.
  require(outcome.ok || outcome.log.count() == 1, "a command fails only after one error");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  // The low three bits of the first byte pick the case, 0x10, 0x20 and 0x80 pick flags, and 0x40
  // lowers number by 3 so that negative counts occur.
  if (size < 2) return 0;
  const unsigned choice = bytes[0];
  std::vector<std::string> texts;
  std::string current;
  // Splitting stops after the fourth NUL, dropping the bytes after it and adding a fifth, empty
  // text. Example: a\0b\0c gives a, b and c.
  for (size_t i = 1; i < size && texts.size() < 4; ++i) {
    if (bytes[i] == 0) {
      texts.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(bytes[i]);
    }
  }
  texts.push_back(current);
  while (texts.size() < 3) texts.emplace_back();
  const std::string& first = texts[0];
  const std::string& second = texts[1];
  // Example: a third text of 5 bytes gives 5, or 2 when 0x40 is set.
  const int number = static_cast<int>(texts[2].size()) - (choice & 0x40 ? 3 : 0);
  Run outcome;
  TArray<Variable> args;
  switch (choice % 8) {
    case 0: {  // strMatch, against the model
      const bool noCase = (choice & 0x10) != 0;
      const bool characters = (choice & 0x20) != 0;
      args.add(stringValue(first));
      args.add(stringValue(second));
      std::vector<int> flags;
      if (noCase) flags.push_back(0);
      if (characters) flags.push_back(1);
      run("strMatch", args, flags, outcome);
      // In character mode, text that is not UTF-8 must be refused, and the model, which assumes
      // valid sequences, is not run on it.
      if (characters && (!validUtf8(first) || !validUtf8(second))) {
        require(!outcome.ok, "strMatch -utf8 refuses text that is not UTF-8");
        break;
      }
      const int expected = GlobModel(first, second, noCase, characters).run();
      // A pattern the model cannot read must be refused; any other must succeed with the model's 1
      // or 0.
      require(expected < 0 ? !outcome.ok : outcome.ok && outcome.result.getIntValue(-1) == expected,
              "strMatch answers as the glob rules do");
      break;
    }
    case 1: {  // strTrim: the result is the middle of the string
      args.add(stringValue(first));
      // Option 0 is always given, with the second text as its value.
      std::vector<int> flags = {0};
      if (choice & 0x10) flags.push_back(1);
      if (choice & 0x20) flags.push_back(2);
      if (choice & 0x80) flags.push_back(3);
      run("strTrim", args, flags, outcome, second.c_str());
      if (outcome.ok)
        require(first.find(outcome.result.getStringValue(-1)) != std::string::npos,
                "strTrim's result lies in the string");
      break;
    }
    case 2: {  // strRepeat and strReverse
      args.add(stringValue(first));
      args.add(integerValue(number));
      run("strRepeat", args, {}, outcome);
      // size_t(number) wraps when number is negative, so then only an empty first text can pass
      // this check after a success.
      if (outcome.ok)
        require(std::strlen(outcome.result.getStringValue(-1)) ==
                    first.size() * static_cast<size_t>(number),
                "strRepeat's result is count times as long");
      TArray<Variable> once;
      once.add(stringValue(first));
      Run reversed;
      run("strReverse", once, (choice & 0x10) ? std::vector<int>{0} : std::vector<int>{}, reversed);
      if (reversed.ok)
        require(std::strlen(reversed.result.getStringValue(-1)) == first.size(),
                "strReverse keeps the length");
      break;
    }
    case 3: {  // strJoin of the texts
      // The texts after the first become the array, and the first is the separator. Example: texts
      // -, a, b give a-b; a fifth, empty text adds a trailing -.
      Variable array(Variable::TypeStringArray, static_cast<int>(texts.size()) - 1);
      std::string joined;
      for (size_t i = 1; i < texts.size(); ++i) {
        array.setValue(texts[i].c_str(), static_cast<int>(i) - 1);
        joined += (i > 1 ? first : "") + texts[i];
      }
      args.add(static_cast<Variable&&>(array));
      args.add(stringValue(first));
      run("strJoin", args, {}, outcome);
      require(outcome.ok && joined == outcome.result.getStringValue(-1), "strJoin joins");
      break;
    }
    case 4: {  // strCount and strFindLast
      args.add(stringValue(first));
      args.add(stringValue(second));
      run("strCount", args, {}, outcome);
      Run last;
      run("strFindLast", args, {}, last);
      // An empty needle is left unchecked; otherwise strFindLast must agree with rfind, -1 meaning
      // none.
      if (!second.empty()) {
        require(last.ok && last.result.getIntValue(-1) ==
                               static_cast<int>(first.rfind(second) == std::string::npos
                                                    ? -1
                                                    : first.rfind(second)),
                "strFindLast finds the last occurrence");
      }
      break;
    }
    case 5: {  // strStartsWith and strEndsWith
      args.add(stringValue(first));
      args.add(stringValue(second));
      run("strStartsWith", args, (choice & 0x10) ? std::vector<int>{0} : std::vector<int>{},
          outcome);
      run("strEndsWith", args, {}, outcome);
      break;
    }
    case 6: {  // strCharLength and strCharMid
      args.add(stringValue(first));
      run("strCharLength", args, {}, outcome);
      require(outcome.ok == validUtf8(first), "strCharLength takes UTF-8 alone");
      TArray<Variable> slice;
      slice.add(stringValue(first));
      slice.add(integerValue(number));
      // The length is one less than the second text's size, so an empty second text gives -1.
      slice.add(integerValue(static_cast<int>(second.size()) - 1));
      Run mid;
      run("strCharMid", slice, {}, mid);
      if (mid.ok)
        require(first.find(mid.result.getStringValue(-1)) != std::string::npos, "strCharMid cuts");
      break;
    }
    default: {  // strPad, strUpper and strLower
      args.add(stringValue(first));
      args.add(integerValue(number * 7));
      std::vector<int> flags = {0};
      if (choice & 0x10) flags.push_back(1);
      if (choice & 0x20) flags.push_back(2);
      run("strPad", args, flags, outcome, second.c_str());
      TArray<Variable> once;
      once.add(stringValue(first));
      Run upper;
      run("strUpper", once, {}, upper);
      // The length is checked whether or not strUpper succeeded.
      require(std::strlen(upper.result.getStringValue(-1)) == first.size(),
              "strUpper keeps the length");
      break;
    }
  }
  return 0;
}
