/*
 * Drives a line source through the renderer. run reads each line, keeps only the script part of
 * Markdown lines and echoes it when asked. It hands lines the console commands take to them, with
 * a "NAME:LINE: " or "line N: " prefix, and passes the rest to runLine, which parses, runs and
 * shows one line. The renderer is told when the source begins and, after the loop, how it ended.
 */
#include "host/console.h"

#include "host/run_line.h"
#include "out_of_memory.h"
#include "script/markdown_blocks.h"
#include "script/script_line.h"
#include "text/text_escape.h"

bool Console::run(LineSource& source, const char* name, bool isFile, bool markdown) {
  bool allPassed = true;
  ByteBuffer line;
  MarkdownBlocks blocks;
  m_renderer.beginSource(name, isFile);
  for (int number = 1;; ++number) {
    if (source.isInteractive()) {
      // Flushing before each read at a terminal makes earlier results and messages appear before
      // the prompt waits for input.
      m_out.flush();
      m_err.flush();
    }
    if (!source.next(line)) break;
    size_t start = 0;
    if (markdown) {
      const long scriptStart = blocks.scriptStart(line.data(), line.size());
      // Lines outside tavix blocks are skipped but still counted, so line numbers match the file.
      if (scriptStart < 0) continue;
      start = static_cast<size_t>(scriptStart);
    }
    if (m_echo && !source.isInteractive()) {
      writeText(m_out, line.data() + start, line.size() - start, Escaping::Message);
      m_out << '\n';
    }
    if (m_consoleCommands != nullptr &&
        m_consoleCommands->takes(line.data() + start, line.size() - start)) {
      HString where;
      if (isFile) {
        where.Format("%s:%d: ", name, number);
      } else {
        where.Format("line %d: ", number);
      }
      const ConsoleCommandResult result =
          m_consoleCommands->run(line.data() + start, line.size() - start, where, m_out, m_err);
      if (result == ConsoleCommandResult::Quit) break;
      if (result == ConsoleCommandResult::Unknown) allPassed = false;
      continue;
    }
    // runLine is called before the && so that every line still runs after one has failed.
    allPassed =
        runLine(number, line, start, source.lineStart() + start, source.lineProblem()) && allPassed;
    // Stops once standard output has failed, since further results could not be written.
    if (m_out.failure() != nullptr) break;
  }
  m_renderer.endSource(source.failure());
  return allPassed;
}

bool Console::runLine(int number, ByteBuffer& line, size_t start, size_t fileOffset,
                      const char* problem) {
  ScriptLine parsed;
  LineOutcome outcome;
  const char* text = line.data() + start;
  try {
    readScriptLine(text, line.size() - start, m_renderer.readsCases(), parsed);
    // The line is parsed even when problem is set, so the shown line carries whatever could be
    // read of it.
    if (problem != nullptr) {
      refuseUnreadable(problem, outcome);
    } else if (parsed.isEmpty()) {
      // A line with nothing to run shows nothing and counts as passed.
      return true;
    } else {
      if (!m_renderer.readsCases()) {
        // The words hold what the command needs; the line's bytes can go
        // before it runs, so that a long line is held once, not twice.
        line.release();
        text = nullptr;
      }
      runScriptLine(m_modules, parsed, outcome);
    }
  } catch (const OutOfMemory&) {  // reading the line: the case, note and copies stand as read
    outcome.status = LineStatus::NoMemory;
  }
  return m_renderer.show(ShownLine{number, text, parsed, fileOffset}, outcome);
}
