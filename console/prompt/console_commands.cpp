/*
 * The console's own dot commands, and the bare words help, quit and exit that people bring from
 * other consoles. takes looks at a line's first word to decide whether the line belongs here. run
 * splits the line into at most three words and then ends the session, lists every module's
 * commands with their usage and a one-sentence summary, or describes one command in full. Any
 * other word gets a usage or unknown-command message on err, with a nearest-name suggestion where
 * one is found. Summaries and full descriptions come from the command's reference section, trimmed
 * for a terminal.
 */
#include "prompt/console_commands.h"

#include <string.h>

#include "command.h"
#include "host/command_reference.h"
#include "host/listing.h"
#include "host/nearest_name.h"
#include "hstring.h"
#include "script/script_line.h"
#include "tarray.h"
#include "text/text_escape.h"

namespace {

// The words a person types for a console command, or to leave, in vain.
const char* const kSayingsOfOtherConsoles[][2] = {{"help", ".help lists the commands"},
                                                  {"quit", ".quit ends the session"},
                                                  {"exit", ".quit ends the session"}};

// The words of a line before any comment, at most three: enough to tell a
// command and its argument.
int splitWords(const char* line, size_t length, HString (&words)[3]) {
  int count = 0;
  // Splitting stops after three words, at the end of the text, or at a word that begins with '#',
  // since a comment runs to the end of the line.
  for (size_t at = 0; at < length && count < 3;) {
    while (at < length && isWordSeparator(line[at])) ++at;
    const size_t start = at;
    while (at < length && !isWordSeparator(line[at])) ++at;
    if (at == start || line[start] == '#') break;
    // The word's bytes are copied into the HString's own buffer with their exact length.
    char* text = words[count].GetBuffer(static_cast<int>(at - start));
    memcpy(text, line + start, at - start);
    words[count++].ReleaseBuffer(static_cast<int>(at - start));
  }
  return count;
}

// A command's usage, as its registration gives it: name, syntax, options.
void writeUsage(TextOutput& out, const Command& command) {
  HString syntax;
  command.getArgSyntaxString(syntax);
  out << command.getName();
  // A command with an empty syntax string shows just its name and options.
  if (!syntax.IsEmpty()) out << ' ' << syntax.GetStr();
  for (int o = 0; o < command.getNumOptions(); ++o) {
    // An option that takes a value shows as "[-name VALUE]", any other as "[-name]".
    out << " [-" << command.getOption(o)->getName()
        << (command.getOption(o)->takesValue() ? " VALUE]" : "]");
  }
}

// The first place of word in [from, end), or null.
const char* findIn(const char* from, const char* end, const char* word) {
  const size_t length = strlen(word);
  // Requiring at + length <= end keeps memcmp inside the range; a word longer than the range is
  // never found.
  for (const char* at = from; at + length <= end; ++at) {
    if (memcmp(at, word, length) == 0) return at;
  }
  return nullptr;
}

// The first sentence of the prose of a command's reference section, which
// follows its Syntax, Options and Result lines: what the command does. The
// registered description stands in when there is no such section.
void writeSummary(TextOutput& out, const Command& command) {
  // These start empty, so findIn finds nothing and the registered description is used unless
  // referenceSection fills them.
  const char* text = "";
  size_t length = 0;
  referenceSection(command.getName(), &text, &length);
  const char* end = text + length;
  const char* result = findIn(text, end, "\nResult:");
  // The prose starts at the first blank line after the "Result:" line; if either is missing, the
  // description stands in.
  const char* prose = result != nullptr ? findIn(result, end, "\n\n") : nullptr;
  if (prose == nullptr) {
    out << command.getDescription() << '.';
    return;
  }
  prose += 2;
  // end only shrinks as each stop is searched for before it, so it settles on the earliest one;
  // "Joins two texts. Then..." ends as "Joins two texts".
  const char* const stops[] = {". ", ".\n", "\n\n"};
  for (const char* stop : stops) {
    const char* found = findIn(prose, end, stop);
    if (found != nullptr) end = found;
  }
  for (const char* c = prose; c < end; ++c) {
    // Backquotes are dropped and newlines become spaces, so a wrapped sentence prints on one line.
    if (*c != '`') out << (*c == '\n' ? ' ' : *c);
  }
  out << '.';
}

void listCommands(TextOutput& out, ModuleSet& modules) {
  out << "Commands (.help NAME tells more of one):\n";
  for (int m = 0; m < modules.moduleCount(); ++m) {
    PluginSession& module = modules.module(m);
    // Module headings appear only when more than one module is loaded.
    if (modules.moduleCount() > 1) {
      writeText(out, module.plugin().getPluginName(), Escaping::Message);
      out << " (";
      writeText(out, fileNameOf(modules.path(m)), Escaping::Message);
      out << "):\n";
    }
    for (int i = 0; i < module.commandCount(); ++i) {
      const Command& command = module.command(i);
      out << "  ";
      writeUsage(out, command);
      out << "\n      ";
      writeSummary(out, command);
      out << '\n';
    }
  }
  out << "Console commands:\n"
         "  .help [NAME]  this list, or all about one command\n"
         "  .quit, .exit  end the session (so does end of input)\n";
}

// A reference section for a terminal: code fences dropped, examples
// indented, no backquotes.
void writeSection(TextOutput& out, const char* text, size_t length) {
  bool inCode = false;
  // Starting lastBlank as true drops leading blank lines; runs of blank lines collapse to one.
  bool lastBlank = true;
  for (const char* line = text; line < text + length;) {
    const char* end =
        static_cast<const char*>(memchr(line, '\n', static_cast<size_t>(text + length - line)));
    if (end == nullptr) end = text + length;
    const bool blank = end == line;
    // Any line starting with three backquotes, "```sh" too, toggles code mode and is not printed.
    if (end - line >= 3 && memcmp(line, "```", 3) == 0) {
      inCode = !inCode;
    } else if (!(blank && lastBlank)) {
      // Blank lines get no indent.
      if (!blank) out << (inCode ? "    " : "  ");
      for (const char* c = line; c < end; ++c) {
        if (inCode || *c != '`') out << *c;
      }
      out << '\n';
      lastBlank = blank;
    }
    line = end + 1;
  }
}

// All about one command: its usage and registration, then its reference section.
bool describeCommand(TextOutput& out, TextOutput& err, const char* where, ModuleSet& modules,
                     const char* name) {
  // An unknown name is reported on err with a suggestion when there is one, and false makes run
  // return Unknown.
  const Command* command = modules.find(name);
  if (command == nullptr) {
    TArray<const char*> known;
    for (int i = 0; i < modules.commandCount(); ++i) known.add(modules.command(i).getName());
    err << where << "no command ";
    writeText(err, name, Escaping::Message);
    if (const char* nearest = nearestName(name, known)) err << " (did you mean " << nearest << "?)";
    err << "; .help lists them\n";
    return false;
  }
  writeUsage(out, *command);
  out << "\n  " << command->getDescription() << " (" << command->getCategory() << "); returns "
      << typeName(command->getReturnType()) << '\n';
  const char* text = nullptr;
  size_t length = 0;
  // The reference section is optional; usage and description are printed either way.
  if (referenceSection(name, &text, &length)) {
    out << '\n';
    writeSection(out, text, length);
  }
  return true;
}

}  // namespace

bool DotCommands::takes(const char* line, size_t length) const {
  HString words[3];
  // Empty and comment-only lines are not taken.
  if (splitWords(line, length, words) == 0) return false;
  if (words[0][0] == '.') return true;
  for (const auto& saying : kSayingsOfOtherConsoles) {
    // help, quit and exit are taken only when no loaded command has that name, so a module's own
    // command of that name still runs.
    if (strcmp(words[0], saying[0]) == 0) return m_modules.find(words[0]) == nullptr;
  }
  return false;
}

ConsoleCommandResult DotCommands::run(const char* line, size_t length, const char* where,
                                      TextOutput& out, TextOutput& err) {
  ModuleSet& modules = m_modules;
  HString words[3];
  const int count = splitWords(line, length, words);
  const bool quits = strcmp(words[0], ".quit") == 0 || strcmp(words[0], ".exit") == 0;
  // .quit or .exit followed by more words falls through to its usage message.
  if (quits && count == 1) return ConsoleCommandResult::Quit;
  if (strcmp(words[0], ".help") == 0 && count == 1) {
    listCommands(out, modules);
    return ConsoleCommandResult::Done;
  }
  if (strcmp(words[0], ".help") == 0 && count == 2) {
    return describeCommand(out, err, where, modules, words[1]) ? ConsoleCommandResult::Done
                                                               : ConsoleCommandResult::Unknown;
  }
  // ".help a b" gets "usage: .help [NAME]", and ".quit now" gets "usage: .quit".
  if (quits || strcmp(words[0], ".help") == 0) {
    err << where << "usage: " << (quits ? words[0].GetStr() : ".help [NAME]") << '\n';
    return ConsoleCommandResult::Unknown;
  }
  for (const auto& saying : kSayingsOfOtherConsoles) {
    if (strcmp(words[0], saying[0]) != 0) continue;
    err << where << "unknown command " << saying[0] << "; " << saying[1] << '\n';
    return ConsoleCommandResult::Unknown;
  }
  TArray<const char*> known;
  // The suggestion is chosen only among the three dot commands, and is given only when the line
  // has a single word.
  const char* const names[] = {".help", ".quit", ".exit"};
  for (const char* name : names) known.add(name);
  err << where << "unknown console command ";
  writeText(err, words[0], Escaping::Message);
  const char* nearest = nearestName(words[0], known);
  if (nearest != nullptr && count == 1) err << " (did you mean " << nearest << "?)";
  err << "; .help lists them\n";
  return ConsoleCommandResult::Unknown;
}
