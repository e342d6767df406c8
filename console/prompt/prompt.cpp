/*
 * Picks how lines are read from a terminal: on Windows the console window's own prompt, elsewhere
 * the libedit prompt when there is one and the plain prompt otherwise. Also writes the opening
 * banner that names the loaded plug-ins.
 */
#include "prompt/prompt.h"

#include "plugin_base.h"
#include "text/text_escape.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>

#include "prompt/interrupts.h"
#endif

bool standardInputIsTerminal() {
#if defined(_WIN32)
  DWORD mode = 0;  // only a console has a console mode; files and pipes do not
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
#else
  return isatty(0) != 0;
#endif
}

Owned<LineSource> openPrompt(ModuleSet& modules, BufferedWriter& err) {
#if defined(_WIN32)
  (void)modules;
  (void)err;
  return Owned<LineSource>(newConsoleWindowPrompt());
#else
  // Interrupts are watched before any prompt reads, so a Ctrl-C during the first read drops the
  // line instead of ending the process.
  watchInterrupts();
  LineSource* editing = newEditingPrompt(modules, err);
  // When no editing prompt is given, the plain prompt stands in.
  return Owned<LineSource>(editing != nullptr ? editing : newPlainPrompt());
#endif
}

#if !defined(_WIN32) && !defined(TAVIX_HAVE_LIBEDIT)
LineSource* newEditingPrompt(ModuleSet& /*modules*/, BufferedWriter& /*err*/) {
  return nullptr;  // built without libedit: the plain prompt
}
#endif

void writeBanner(TextOutput& out, ModuleSet& modules) {
  for (int m = 0; m < modules.moduleCount(); ++m) {
    CommandPluginBase& plugin = modules.module(m).plugin();
    // Separators join the names as "A", "A and B" or "A, B and C".
    out << (m == 0 ? "" : m + 1 == modules.moduleCount() ? " and " : ", ");
    writeText(out, plugin.getPluginName(), Escaping::Message);
    out << ' ';
    writeText(out, plugin.getReleaseString(), Escaping::Message);
  }
#if defined(_WIN32)
  out << " - .help lists the commands; .quit, or Ctrl-Z and Enter, leaves\n";
#else
  out << " - .help lists the commands; .quit or Ctrl-D leaves\n";
#endif
}
