/*
 * Tab completion at the prompt. The constructor lays every command's options, written as "-name",
 * end to end in one array and keeps where each command's options start, so complete can scan just
 * the options of the command a line names. complete walks back from the cursor to the start of the
 * word being typed and appends matching names. The first word is matched against command names and
 * the dot commands; a later word that begins with a dash is matched against that command's
 * options. commonPrefixLength then tells how much all the matches share.
 */
#include "prompt/completion.h"

#include <string.h>

#include "command.h"
#include "script/script_line.h"

namespace {

const char* const kConsoleCommands[] = {".exit", ".help", ".quit"};

}  // namespace

// m_firstOption gets one start per command plus a closing end, so command i's options are
// [m_firstOption[i], m_firstOption[i+1]); commands with 2 and 3 options give {0, 2, 5}.
Completer::Completer(ModuleSet& modules) : m_modules(modules) {
  for (int i = 0; i < modules.commandCount(); ++i) {
    m_firstOption.add(m_optionNames.count());
    const Command& command = modules.command(i);
    for (int o = 0; o < command.getNumOptions(); ++o) {
      HString name;
      name.Format("-%s", command.getOption(o)->getName());
      m_optionNames.add(static_cast<HString&&>(name));
    }
  }
  m_firstOption.add(m_optionNames.count());
}

size_t Completer::complete(const char* line, size_t cursor, TArray<const char*>& matches) const {
  // For "concat -se" with the cursor at 10, wordStart walks back to 7, giving word "-se" and
  // wordLength 3.
  size_t wordStart = cursor;
  while (wordStart > 0 && !isWordSeparator(line[wordStart - 1])) --wordStart;
  const char* word = line + wordStart;
  const size_t wordLength = cursor - wordStart;
  // first skips leading separators; when it meets wordStart, no word comes before the one being
  // typed, so that word names a command.
  size_t first = 0;
  while (first < wordStart && isWordSeparator(line[first])) ++first;
  if (first == wordStart) {  // the first word: a command
    for (int i = 0; i < m_modules.commandCount(); ++i) {
      const char* name = m_modules.command(i).getName();
      // Only the typed prefix is compared, so an empty word matches every name.
      if (strncmp(name, word, wordLength) == 0) matches.add(name);
    }
    for (const char* name : kConsoleCommands) {
      if (strncmp(name, word, wordLength) == 0) matches.add(name);
    }
    return wordStart;
  }
  // A later word that does not begin with a dash gets no matches, but its start is still returned.
  if (wordLength == 0 || word[0] != '-') return wordStart;
  size_t nameEnd = first;
  while (nameEnd < wordStart && !isWordSeparator(line[nameEnd])) ++nameEnd;
  for (int i = 0; i < m_modules.commandCount(); ++i) {
    const char* name = m_modules.command(i).getName();
    // The length check keeps "cat" from choosing a command named "catalog"; every command with
    // exactly that name contributes its options.
    if (strlen(name) != nameEnd - first || strncmp(name, line + first, nameEnd - first) != 0)
      continue;
    for (int o = m_firstOption[i]; o < m_firstOption[i + 1]; ++o) {
      if (strncmp(m_optionNames[o], word, wordLength) == 0) matches.add(m_optionNames[o]);
    }
  }
  return wordStart;
}

// The agreed length starts as the first text's whole length and shrinks against each later text;
// "-sep" and "-set" give 3, and no texts give 0.
size_t commonPrefixLength(const TArray<const char*>& texts) {
  if (texts.count() == 0) return 0;
  size_t length = strlen(texts[0]);
  for (int i = 1; i < texts.count(); ++i) {
    size_t same = 0;
    while (same < length && texts[i][same] == texts[0][same]) ++same;
    length = same;
  }
  return length;
}
