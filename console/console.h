// Runs script lines against the commands of a loaded module and shows what
// each did through a renderer. Lines come from a source; from Markdown only
// the lines of its tavix blocks run. In plain mode, a line that begins with a
// dot is a console command (.help, .quit) rather than a script line.
#pragma once

#include <stddef.h>

#include "buffered_writer.h"
#include "byte_buffer.h"
#include "line_source.h"
#include "plugin_session.h"
#include "renderer.h"

class Console {
 public:
  // Results and listings go to out, messages to err.
  Console(PluginSession& session, Renderer& renderer, BufferedWriter& out, BufferedWriter& err)
      : m_session(session), m_renderer(renderer), m_out(out), m_err(err) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Takes lines that begin with a dot as console commands.
  void takeConsoleCommands() { m_consoleCommands = true; }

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
  PluginSession& m_session;
  Renderer& m_renderer;
  BufferedWriter& m_out;
  BufferedWriter& m_err;
  bool m_consoleCommands = false;
};
