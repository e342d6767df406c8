/*
 * Runs one parsed script line against a ModuleSet and fills in a LineOutcome. runScriptLine
 * records the command word, handles unreadable lines, and turns out-of-memory exceptions into a
 * status that depends on whether the command had started. runWords resolves the command, builds
 * its call with buildCall, checks the syntax while capturing log messages, then executes. A name
 * that is not known is explained by naming the module that provides it, or else by suggesting the
 * nearest known name.
 */
#include "host/run_line.h"

#include "command.h"
#include "command_option.h"
#include "host/argument_fit.h"
#include "host/command_reference.h"
#include "host/nearest_name.h"
#include "out_of_memory.h"

namespace {

// "unknown command nope", with the nearest known name when one is close.
void refuseUnknown(const char* what, const char* name, const TArray<const char*>& known,
                   const char* where, HString& reason) {
  // The suggestion appears only when nearestName finds one: "-Case" for a command with option
  // "case" gives "unknown option -Case for NAME (did you mean -case?)".
  const char* nearest = nearestName(name, known);
  if (nearest != nullptr) {
    reason.Format("unknown %s %s%s (did you mean %s?)", what, name, where, nearest);
  } else {
    reason.Format("unknown %s %s%s", what, name, where);
  }
}

void refuseUnknownOption(const Command& command, const char* option, HString& reason) {
  TArray<HString> names;
  TArray<const char*> known;
  for (int i = 0; i < command.getNumOptions(); ++i) {
    HString name;
    // Known option names get a leading "-", so they compare with the word as the user typed it.
    name.Format("-%s", command.getOption(i)->getName());
    names.add(static_cast<HString&&>(name));
  }
  for (int i = 0; i < names.count(); ++i) known.add(names[i].GetStr());
  HString where;
  where.Format(" for %s", command.getName());
  refuseUnknown("option", option, known, where.GetStr(), reason);
}

// Builds the arguments and options of a line for its command, or says why
// not. The value of an option is the next word whole, whatever its kind.
bool buildCall(const Command& command, TArray<ScriptWord>& words, TArray<Variable>& args,
               TArray<CommandOption>& options, HString& reason) {
  // Word 0 is the command name, so arguments start at 1.
  for (int i = 1; i < words.count(); ++i) {
    ScriptWord& word = words[i];
    if (word.kind != ScriptWord::Option) {
      Variable value;
      if (word.kind == ScriptWord::Integer) {
        value.setValue(word.number, -1);
      } else if (word.kind == ScriptWord::Array) {
        // An array word becomes a string array sized to its elements, filled in order.
        value = Variable(Variable::TypeStringArray, word.elements->count());
        for (int e = 0; e < word.elements->count(); ++e) value.setValue((*word.elements)[e], e);
      } else {
        // Any other kind of word is moved in as a string.
        value.takeString(static_cast<HString&&>(word.text));
      }
      args.add(static_cast<Variable&&>(value));
      continue;
    }
    int index = -1;
    Variable::VarType type = Variable::TypeNone;
    // The word's leading "-" is skipped for the lookup; a return of 0 means the command has no
    // such option.
    if (command.getOptionSyntax(word.text.GetStr() + 1, index, type) == 0) {
      refuseUnknownOption(command, word.text.GetStr(), reason);
      return false;
    }
    Variable value;
    if (type != Variable::TypeNone) {
      // An option that takes a value consumes the next word: at the line's end this fails with
      // "needs a value", and on an array word with "takes a string".
      if (++i == words.count() || words[i].kind == ScriptWord::Array) {
        reason.Format(i == words.count() ? "option %s needs a value" : "option %s takes a string",
                      word.text.GetStr());
        return false;
      }
      // The value is the next word's text, even when that word parsed as an integer.
      value.takeString(static_cast<HString&&>(words[i].text));
    }
    // An option without a value is passed with an empty Variable.
    options.add(CommandOption::given(index, value));
  }
  return true;
}

void runWords(ModuleSet& modules, TArray<ScriptWord>& words, LineOutcome& outcome) {
  Command* command = modules.find(words[0].text);
  HString provider;
  // A name that the reference table lists for a module that is not loaded gets that explanation
  // instead of an "unknown" one.
  if (command == nullptr && referenceModule(words[0].text, provider) &&
      !modules.holdsModuleFile(provider)) {
    outcome.reason.Format("%s is in %s; it is not loaded", words[0].text.GetStr(),
                          provider.GetStr());
    return;
  }
  if (command == nullptr) {
    TArray<const char*> known;
    for (int i = 0; i < modules.commandCount(); ++i) known.add(modules.command(i).getName());
    refuseUnknown("command", words[0].text.GetStr(), known, "", outcome.reason);
    return;
  }
  TArray<Variable> args;
  TArray<CommandOption> options;
  if (!buildCall(*command, words, args, options, outcome.reason)) return;
  words.removeAll();
  // Messages logged during the syntax check and execution go into outcome.log; the capture ends
  // when runWords returns.
  LogCapture capture(outcome.log);
  if (!command->checkArgSyntax(args, options)) {
    HString syntax;
    command->getArgSyntaxString(syntax);
    outcome.reason.Format("usage: %s %s", command->getName(), syntax.GetStr());
    // The detail adds an explanation of how the arguments given miss the syntax.
    explainArguments(syntax, args, outcome.detail);
    return;
  }
  // Set before execute, so if execute throws, the outcome already shows the command had begun
  // running.
  outcome.status = LineStatus::NoMemoryWhileRunning;  // until execute returns
  outcome.status =
      command->execute(options, args, outcome.result) ? LineStatus::Succeeded : LineStatus::Failed;
}

}  // namespace

void runScriptLine(ModuleSet& modules, ScriptLine& line, LineOutcome& outcome) {
  // Refused stays the status for every return from runWords before execute.
  outcome.status = LineStatus::Refused;
  try {
    // The command word is recorded even when the line cannot be read or run, so renderers can name
    // it.
    if (line.words.count() > 0) outcome.command = line.words[0].text;
    // A parse error takes precedence over running the line.
    if (!line.error.IsEmpty()) {
      outcome.status = LineStatus::Unreadable;
      outcome.reason = line.error;
    } else if (line.words.count() > 0) {
      runWords(modules, line.words, outcome);
    }
  } catch (const OutOfMemory&) {
    // ran() decides whether memory ran out during the command or before it started.
    outcome.status = outcome.ran() ? LineStatus::NoMemoryWhileRunning : LineStatus::NoMemory;
  } catch (const char*) {  // E1224, the module's own out-of-memory exception
    outcome.status = outcome.ran() ? LineStatus::NoMemoryWhileRunning : LineStatus::NoMemory;
  }
  // After running out of memory the result is cleared, so no partial value is shown.
  if (outcome.outOfMemory()) outcome.result = Variable();
}

// Marks a line as unreadable with a reason supplied from outside the parsed line.
void refuseUnreadable(const char* reason, LineOutcome& outcome) {
  outcome.status = LineStatus::Unreadable;
  outcome.reason = reason;
}
