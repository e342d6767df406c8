// The options of strTok and strTokArray, read from the options a run is given.
#pragma once

#include <stddef.h>

#include "command_option.h"
#include "frame/command_frame.h"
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
