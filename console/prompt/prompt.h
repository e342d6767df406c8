// A person typing lines at a terminal, with "tavix> " before each. Where the
// console is built with libedit, the prompt edits the line, keeps a history
// between sessions and completes names with Tab; elsewhere, and on a dumb
// terminal, it reads plainly, and on Windows the console window edits and
// remembers lines itself. Ctrl-C
// drops the line being typed and gives a new prompt; end of input (Ctrl-D,
// or Ctrl-Z and Enter on Windows) at an empty line ends the modules.
#pragma once

#include "host/module_set.h"
#include "script/line_source.h"
#include "system/owned.h"
#include "text/buffered_writer.h"
#include "text/text_output.h"

constexpr char kPromptText[] = "tavix> ";

// Whether standard input is a terminal (a console window on Windows).
bool standardInputIsTerminal();

// The lines typed at the terminal on standard input. What goes wrong with
// the history file is said on err, once, and never stops the prompt.
Owned<LineSource> openPrompt(ModuleSet& modules, BufferedWriter& err);

// The one line before the first prompt: the plug-ins and how to get help and leave.
void writeBanner(TextOutput& out, ModuleSet& modules);

// The prompts each build may have; openPrompt picks one.
LineSource* newPlainPrompt();
LineSource* newEditingPrompt(ModuleSet& modules, BufferedWriter& err);  // null without libedit
LineSource* newConsoleWindowPrompt();                                   // Windows only
