// The console's own commands, which begin with a dot so that they never clash
// with a host's command: .help lists every command with its syntax and what
// it does, .help NAME tells all about one, with its examples from the command
// reference, and .quit ends the modules.
#pragma once

#include <stddef.h>

#include "host/console.h"
#include "host/module_set.h"
#include "text/text_output.h"

// The console commands, on the commands of modules.
class DotCommands final : public ConsoleCommands {
 public:
  explicit DotCommands(ModuleSet& modules) : m_modules(modules) {}

  // A line whose first word begins with a dot, or is help, quit or exit.
  bool takes(const char* line, size_t length) const override;
  ConsoleCommandResult run(const char* line, size_t length, const char* where, TextOutput& out,
                           TextOutput& err) override;

 private:
  ModuleSet& m_modules;
};
