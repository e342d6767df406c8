// The console's own commands, which begin with a dot so that they never clash
// with a host's command: .help lists every command with its syntax and what
// it does, .help NAME tells all about one, with its examples from the command
// reference, and .quit ends the session.
#pragma once

#include <stddef.h>

#include "plugin_session.h"
#include "text_output.h"

enum class ConsoleCommandResult { Done, Quit, Unknown };

// Whether a line is a console command: its first word begins with a dot.
bool isConsoleCommand(const char* line, size_t length);

// Runs a console command, writing what it shows to out and why it cannot
// run to err.
ConsoleCommandResult runConsoleCommand(const char* line, size_t length, PluginSession& session,
                                       TextOutput& out, TextOutput& err);
