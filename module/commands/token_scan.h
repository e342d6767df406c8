// Tokenising shared by strTok and strTokArray. Both scan the text where it
// lies, by position, and take each token out once, so a whole walk costs
// time in proportion to the text.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "command_frame.h"
#include "command_option.h"
#include "tarray.h"

// Space, tab, line feed and carriage return.
constexpr char kDefaultDelimiters[] = " \t\n\r";

// The options of strTok and strTokArray, each with its declared-option index.
enum TokenOption { kDelimsOption, kMatchAllOption };
inline constexpr OptionDescription kTokenOptions[] = {{kDelimsOption, "delims", true},
                                                      {kMatchAllOption, "matchAll", false}};
static_assert(optionsInOrder(kTokenOptions), "each option's index is its place");

// The options of one run: the delimiter set (or string) and the mode. The
// delimiters are read where they stand, in the option's value or the
// default, which stay put for the whole run.
struct TokenOptions {
  const char* delims = kDefaultDelimiters;
  size_t delimsLength = sizeof(kDefaultDelimiters) - 1;
  bool matchAll = false;
};

// Reads the options given, first to last: delims replaces the delimiters,
// matchAll sets the mode, options the commands did not declare are passed
// over. Starts from the default set in character-set mode. An empty delims
// value logs "Empty string argument for -delims option" as an error and
// returns false at once; otherwise returns true.
bool readTokenOptions(const TArray<CommandOption>& options, TokenOptions& tokenOptions);

// The 8-bit characters of a delimiter set, compared byte for byte, and the
// fastest way to find the next of them: memchr for one character, 16 bytes
// at a time for up to four on x86-64, a table of all 256 bytes otherwise.
class DelimiterSet {
 public:
  DelimiterSet(const char* delims, size_t length);

  bool contains(unsigned char byte) const { return m_members[byte] != 0; }
  // The first position from from on whose byte is in the set; length when none is.
  size_t find(const char* text, size_t from, size_t length) const;
  // The first position from from on whose byte is not in the set; length when none is.
  size_t skip(const char* text, size_t from, size_t length) const;

 private:
  unsigned char m_members[256];  // 1 for a byte of the set
  unsigned char m_distinct[4];   // the set's bytes, when it has at most four
  int m_distinctCount;           // how many distinct bytes; more than 4 counts as 5
};

// The next occurrence of a whole delimiter string in a text: at most 16 bytes
// are compared in place after memchr finds the first; a longer string is
// looked for with Knuth-Morris-Pratt, so that any text and string take time
// in proportion to their lengths.
class DelimiterString {
 public:
  // Throws the allocation exception when a long string's table cannot be had.
  DelimiterString(const char* delims, size_t length);
  ~DelimiterString();
  DelimiterString(const DelimiterString&) = delete;
  DelimiterString& operator=(const DelimiterString&) = delete;

  // The first position from from on where the string begins; length when it does not.
  size_t find(const char* text, size_t from, size_t length) const;
  size_t length() const { return m_length; }

 private:
  const char* m_delims;
  size_t m_length;
  size_t* m_border;  // for strings longer than 16 bytes
};

// One token of a text: it spans [start, end), and the text after it (and
// after the delimiters dropped with it) begins at next.
struct TokenSpan {
  size_t start;
  size_t end;
  size_t next;
};

// Character-set mode: the token runs up to the first character of the set;
// the whole run of set characters after it is dropped. The token is empty
// when the text begins with a set character at start.
TokenSpan charSetToken(const char* text, size_t start, size_t length, const DelimiterSet& set);

// Match-all mode: the token runs up to the next whole occurrence of the
// delimiter string, which is dropped; occurrences are neither merged nor
// overlapped. Joining the tokens of a text with the delimiter string gives
// back the text, less its final delimiter string when it ends with one.
TokenSpan matchAllToken(const char* text, size_t start, size_t length,
                        const DelimiterString& string);
