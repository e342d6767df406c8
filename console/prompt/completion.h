// What Tab completes at the prompt, from the plug-in's registration: the
// first word of a line from the command names (and the console's own
// commands), a later word beginning with a dash from that command's options.
#pragma once

#include <stddef.h>

#include "host/module_set.h"
#include "hstring.h"
#include "tarray.h"

class Completer {
 public:
  explicit Completer(ModuleSet& modules);

  // The names that complete the word that ends at cursor in line, appended to
  // matches; returns where that word begins.
  size_t complete(const char* line, size_t cursor, TArray<const char*>& matches) const;

 private:
  ModuleSet& m_modules;
  TArray<HString> m_optionNames;  // "-name" of every option, by command
  TArray<int> m_firstOption;      // each command's first in m_optionNames, and the end
};

// How far the texts all agree from the start.
size_t commonPrefixLength(const TArray<const char*>& texts);
