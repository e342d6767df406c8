/*
 * Implements the dot commands: isConsoleCommand spots a line whose first non-blank byte is a dot,
 * and runConsoleCommand splits it into at most three words and dispatches on the first. .help
 * alone lists each session command with its usage from the registration and a one-sentence summary
 * drawn from the built-in reference. .help NAME prints that command's usage, registration details
 * and reference section. Anything else is reported to err with a nearest-name hint.
 */
#include "console_commands.h"

#include <string.h>

#include "command.h"
#include "command_reference.h"
#include "hstring.h"
#include "listing.h"
#include "nearest_name.h"
#include "tarray.h"
#include "text_escape.h"

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The words of a line, at most three: enough to tell a command and its argument.
int splitWords(const char* line, size_t length, HString (&words)[3]) {
  // Three words are enough to tell ".help NAME extra" (count 3) from the two-word form, so extra
  // words make the command unknown.
  int count = 0;
  for (size_t at = 0; at < length && count < 3;) {
    while (at < length && isBlank(line[at])) ++at;
    const size_t start = at;
    while (at < length && !isBlank(line[at])) ++at;
    // Only trailing blanks were left, so there is no further word.
    if (at == start) break;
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
  if (!syntax.IsEmpty()) out << ' ' << syntax.GetStr();
  for (int o = 0; o < command.getNumOptions(); ++o) {
    out << " [-" << command.getOption(o)->getName()
        << (command.getOption(o)->takesValue() ? " VALUE]" : "]");
  }
}

// The first sentence of a reference section's prose: what the command does.
void writeSummary(TextOutput& out, const Command& command) {
  const char* text = nullptr;
  size_t length = 0;
  if (referenceSection(command.getName(), &text, &length)) {
    const char* end = text + length;
    // The prose begins after the Syntax, Options and Result lines.
    const char* result = strstr(text, "\nResult:");
    // A Result line found past end belongs to a later section, so it is ignored and another
    // command's prose is never shown.
    const char* at = result != nullptr && result < end ? strchr(result + 1, '\n') : nullptr;
    while (at != nullptr && at < end && isBlank(*at)) ++at;
    if (at != nullptr && at < end) {
      const char* stop = at;
      // The sentence ends at a period followed by a blank or the section's end, or at a blank
      // line: "Joins the strings. Returns ..." stops at the period, and the period is written back
      // after the loop.
      while (stop < end && !(stop[0] == '.' && (stop + 1 == end || isBlank(stop[1]))) &&
             !(stop[0] == '\n' && stop + 1 < end && stop[1] == '\n')) {
        ++stop;
      }
      for (const char* c = at; c < stop; ++c) {
        // Backquotes are dropped and line breaks become spaces, so the summary prints on one
        // indented line.
        if (*c != '`') out << (*c == '\n' ? ' ' : *c);
      }
      out << ".";
      return;
    }
  }
  // Falls back to the registration's description when the reference has no section, or no prose
  // after its Result line.
  out << command.getDescription() << '.';
}

void listCommands(TextOutput& out, PluginSession& session) {
  out << "Commands (.help NAME tells more of one):\n";
  for (int i = 0; i < session.commandCount(); ++i) {
    const Command& command = session.command(i);
    out << "  ";
    writeUsage(out, command);
    out << "\n      ";
    writeSummary(out, command);
    out << '\n';
  }
  out << "Console commands:\n"
         "  .help [NAME]  this list, or all about one command\n"
         "  .quit         end the session (so does end of input)\n";
}

// A reference section for a terminal: code fences dropped, examples
// indented, no backquotes.
void writeSection(TextOutput& out, const char* text, size_t length) {
  bool inCode = false;
  bool lastBlank = true;
  for (const char* line = text; line < text + length;) {
    const char* end =
        static_cast<const char*>(memchr(line, '\n', static_cast<size_t>(text + length - line)));
    if (end == nullptr) end = text + length;
    const bool blank = end == line;
    // A fence line toggles code mode and is itself not printed.
    if (end - line >= 3 && memcmp(line, "```", 3) == 0) {
      inCode = !inCode;
    } else if (!(blank && lastBlank)) {
      out << (inCode ? "    " : "  ");
      for (const char* c = line; c < end; ++c) {
        // Backquotes are kept inside code blocks, where they may be part of an example.
        if (inCode || *c != '`') out << *c;
      }
      out << '\n';
      lastBlank = blank;
    }
    // For the last line end is text + length, so this steps past the text and the loop ends.
    line = end + 1;
  }
}

// All about one command: its usage and registration, then its reference section.
bool describeCommand(TextOutput& out, TextOutput& err, PluginSession& session, const char* name) {
  const Command* command = session.find(name);
  if (command == nullptr) {
    TArray<const char*> known;
    for (int i = 0; i < session.commandCount(); ++i) known.add(session.command(i).getName());
    err << "no command ";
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
  if (referenceSection(name, &text, &length)) {
    out << '\n';
    writeSection(out, text, length);
  }
  return true;
}

}  // namespace

bool isConsoleCommand(const char* line, size_t length) {
  size_t at = 0;
  while (at < length && isBlank(line[at])) ++at;
  return at < length && line[at] == '.';
}

ConsoleCommandResult runConsoleCommand(const char* line, size_t length, PluginSession& session,
                                       TextOutput& out, TextOutput& err) {
  HString words[3];
  const int count = splitWords(line, length, words);
  // The word count must match exactly: ".quit now" is reported as unknown rather than ending the
  // session.
  if (strcmp(words[0], ".quit") == 0 && count == 1) return ConsoleCommandResult::Quit;
  if (strcmp(words[0], ".help") == 0 && count == 1) {
    listCommands(out, session);
    return ConsoleCommandResult::Done;
  }
  if (strcmp(words[0], ".help") == 0 && count == 2) {
    return describeCommand(out, err, session, words[1]) ? ConsoleCommandResult::Done
                                                        : ConsoleCommandResult::Unknown;
  }
  TArray<const char*> known;
  known.add(".help");
  known.add(".quit");
  err << "unknown console command ";
  writeText(err, words[0], Escaping::Message);
  const char* nearest = nearestName(words[0], known);
  // The hint is offered only for a single word; for ".help a b" the nearest name would be .help
  // itself, which tells nothing.
  if (nearest != nullptr && count == 1) err << " (did you mean " << nearest << "?)";
  err << "; .help lists them\n";
  return ConsoleCommandResult::Unknown;
}
