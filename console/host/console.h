// Runs script lines against the commands of a loaded module and shows what
// each did through a renderer. Lines come from a source; from Markdown only
// the lines of its tavix blocks run. Lines the console takes for itself (the
// prompt's console commands) are handed to them instead.
#pragma once

#include <stddef.h>

#include "host/module_set.h"
#include "host/renderer.h"
#include "script/line_source.h"
#include "text/buffered_writer.h"
#include "text/byte_buffer.h"

// What a console command did.
enum class ConsoleCommandResult { Done, Quit, Unknown };

// Lines that the console takes for itself rather than running them as script
// lines.
class ConsoleCommands {
 public:
  virtual ~ConsoleCommands() = default;
  // Whether the line is one of them.
  virtual bool takes(const char* line, size_t length) const = 0;
  // Runs it, writing what it shows to out and why it cannot run to err,
  // each message after where ("NAME:LINE: " for a line from a file, "line
  // N: " otherwise).
  virtual ConsoleCommandResult run(const char* line, size_t length, const char* where,
                                   TextOutput& out, TextOutput& err) = 0;
};

class Console {
 public:
  // Results and listings go to out, messages to err.
  Console(ModuleSet& modules, Renderer& renderer, BufferedWriter& out, BufferedWriter& err)
      : m_modules(modules), m_renderer(renderer), m_out(out), m_err(err) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Hands the lines that commands takes to it; it outlives this console.
  void takeConsoleCommands(ConsoleCommands& commands) { m_consoleCommands = &commands; }
  // Writes each line that is not typed to out before what it does, as a
  // message writes text (from Markdown, the lines of its tavix blocks).
  void echoLines() { m_echo = true; }

  // Runs every line of source, which name names (a file's messages begin
  // with "NAME:LINE:"), read as Markdown when markdown is set. Stops early
  // when standard output fails or at .quit. Returns whether every line passed.
  bool run(LineSource& source, const char* name, bool isFile, bool markdown);

  // Runs one line, the bytes of line from start on, and shows it. problem,
  // when given, says why the line cannot run. Returns false when the line
  // was refused, failed or ran out of memory; in check mode, when its
  // outcome differs from its note. Outside check mode the line's bytes are
  // let go before its command runs.
  bool runLine(int number, ByteBuffer& line, size_t start = 0, size_t fileOffset = 0,
               const char* problem = nullptr);

 private:
  ModuleSet& m_modules;
  Renderer& m_renderer;
  BufferedWriter& m_out;
  BufferedWriter& m_err;
  ConsoleCommands* m_consoleCommands = nullptr;
  bool m_echo = false;
};
