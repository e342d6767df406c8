// What --check shows of a case that differs, and what --update writes: the
// expected and actual outcomes as plain output writes them, the caret under
// the first character that differs as a terminal draws the line, and notes
// rewritten in that readable form.
#include <gtest/gtest.h>

#include <string>

#include "host_process.h"

namespace {

// The report of one case that differs, from its expected and actual lines on.
std::string shown(const std::string& line) {
  const std::string out = runHost({"--check", "-e", line}).out;
  const size_t start = out.find("  expected: ");
  return out.substr(start, out.rfind("-e: ") - start);
}

TEST(NotesTest, OutcomesShowAsPlainOutputWritesThem) {
  EXPECT_EQ(shown("strLeft \"héllo\" -1 # => \"h\\xc3\\xa9llx\""),
            "  expected: \"héllx\"\n  actual:   \"héllo\"\n                 ^\n");
  EXPECT_EQ(shown("strTokArray \"日本 語\" # => [\"\\xe6\\x97\\xa5\"]"),
            "  expected: [\"日\"]\n  actual:   [\"日本\", \"語\"]\n                ^\n");
  // What would hide or reorder text is spelled out, in both.
  EXPECT_EQ(shown("strLeft \"a\\u{202E}b\\x01\" -1 # => \"a\\u{200f}\""),
            "  expected: \"a\\u{200F}\"\n  actual:   \"a\\u{202E}b\\x01\"\n"
            "              ^\n");
}

// The caret stands under the first character that differs: a character of
// several bytes counts once, a wide one twice, a combining mark not at all,
// and an escape as the columns it is written in.
TEST(NotesTest, CaretStandsUnderTheFirstCharacterThatDiffers) {
  const std::string prefix = "  actual:   ";
  const auto caretColumn = [&](const std::string& line) {
    const std::string report = shown(line);
    const size_t caretLine = report.rfind('\n', report.size() - 2) + 1;
    return report.find('^', caretLine) - caretLine - prefix.size();
  };
  EXPECT_EQ(caretColumn("strLeft \"aé日x\" -1 # => \"aé日y\""), 5u);
  EXPECT_EQ(caretColumn("strLeft \"\\x01日x\" -1 # => \"\\x01日y\""), 7u);
  EXPECT_EQ(caretColumn("strLeft \"\\xff日本x\" -1 # => \"\\xff日本y\""), 9u);
  EXPECT_EQ(caretColumn("strLeft \"e\\u{301}x\" -1 # => \"e\\u{301}y\""), 2u);
  EXPECT_EQ(caretColumn("strLeft \"\\u{200F}é\" -1 # => \"\\u{200F}e\""), 9u);
  EXPECT_EQ(caretColumn("strTokArray \"日本 語\" # => [\"日本\", \"語x\"]"), 12u);
  EXPECT_EQ(caretColumn("strLeft \"😀a\" -1 # => \"😀b\""), 3u);
}

// --update writes what the case did in the readable form; a note that
// matches in another spelling is left byte for byte.
TEST(NotesTest, UpdateWritesReadableNotesAndKeepsMatchingSpellings) {
  const std::string script = writeFile("readable.tavix",
                                       "strTokArray \"日本 語\" # => [\"x\"]\n"
                                       "strLeft \"h\\u{e9}llo\" -1 # => \"h\\xc3\\xa9llo\"\n"
                                       "strLeft \"a\\u{202E}\\xff\" -1 # => \"\"\n");
  EXPECT_EQ(runHost({"--check", "--update", script}).status, 0);
  EXPECT_EQ(readFile(script),
            "strTokArray \"日本 語\" # => [\"日本\", \"語\"]\n"
            "strLeft \"h\\u{e9}llo\" -1 # => \"h\\xc3\\xa9llo\"\n"
            "strLeft \"a\\u{202E}\\xff\" -1 # => \"a\\u{202E}\\xff\"\n");
  EXPECT_EQ(runHost({"--check", script}).status, 0);
}

}  // namespace
