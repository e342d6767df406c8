// tavix-host: loads a command module through its exports and runs script
// lines against its commands.
#include <errno.h>
#include <stdio.h>
#include <string.h>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#else
#include <signal.h>
#endif

#include "check/check_reports.h"
#include "check/check_run.h"
#include "command_line.h"
#include "host/console.h"
#include "host/json_renderer.h"
#include "host/listing.h"
#include "host/module_set.h"
#include "host/plain_renderer.h"
#include "out_of_memory.h"
#include "prompt/console_commands.h"
#include "prompt/prompt.h"
#include "script/argument_lines.h"
#include "script/file_lines.h"
#include "script/markdown_blocks.h"
#include "system/memory_reserve.h"
#include "system/owned.h"
#include "system/system_files.h"
#include "text/buffered_writer.h"
#include "text/colour.h"
#include "text/console_error.h"
#include "text/text_escape.h"

namespace {

// The paths of the modules named with --module, or of those found beside the
// console; false with the reason said on err when TavixStringCmds.hll is
// not where the console looks.
bool modulePaths(const ConsoleOptions& options, BufferedWriter& err, TArray<HString>& paths) {
  for (int i = 0; i < options.modulePaths.count(); ++i) paths.add(HString(options.modulePaths[i]));
  if (paths.count() > 0) return true;
  HString searched;
  if (findDefaultModules(paths, searched)) return true;
  HString what;
  what.Format("cannot find %s in %s; give --module PATH", kCommandsModuleFile, searched.GetStr());
  reportError(err, what);
  return false;
}

// The modules at paths, loaded; empty with the reason said on err.
Owned<ModuleSet> openModules(const TArray<HString>& paths, BufferedWriter& err) {
  HString error;
  Owned<ModuleSet> modules = ModuleSet::open(paths, error);
  if (!modules) reportError(err, error);
  return modules;
}

// --version: the console's, and each plug-in's when its modules load.
int showVersion(const ConsoleOptions& options, BufferedWriter& out, BufferedWriter& err) {
  out << "tavix-host " << TAVIX_CONSOLE_VERSION << '\n';
  TArray<HString> paths;
  const Owned<ModuleSet> modules =
      modulePaths(options, err, paths) ? openModules(paths, err) : Owned<ModuleSet>();
  for (int m = 0; modules && m < modules->moduleCount(); ++m) {
    CommandPluginBase& plugin = modules->module(m).plugin();
    out << "module: ";
    writeText(out, modules->path(m), Escaping::Message);
    out << "\nplug-in: ";
    writeText(out, plugin.getPluginName(), Escaping::Message);
    out << ", version ";
    writeText(out, plugin.getVersionString(), Escaping::Message);
    out << ", release ";
    writeText(out, plugin.getReleaseString(), Escaping::Message);
    out << ", built ";
    writeText(out, plugin.getBuildDate(), Escaping::Message);
    out << '\n';
  }
  return kAllRan;
}

int check(const ConsoleOptions& options, ModuleSet& modules, const TArray<HString>& paths,
          BufferedWriter& out, BufferedWriter& err) {
  if (options.scripts.count() == 0 && options.lines.count() == 0 && standardInputIsTerminal()) {
    return reportError(err,
                       "--check takes its cases from scripts or folders given, from -e lines, or "
                       "from standard input through a pipe; here standard input is a terminal");
  }
  CheckSettings settings;
  settings.paths = &options.scripts;
  settings.update = options.update;
  settings.colours = paletteFor(options.colour, out);
  settings.modulePaths = &paths;
  CheckReports reports;
  if (!openCheckReports(options.junitPath, options.tapPath, options.scripts, reports, err))
    return kCannotRun;
  settings.reports = &reports.all;
  const bool fromStandardInput =
      options.scripts.count() == 1 && strcmp(options.scripts[0], "-") == 0;
  if (options.scripts.count() > 0 && !fromStandardInput) return checkFiles(settings, out, err);
  if (options.lines.count() > 0) {
    ArgumentLines lines(options.lines);
    return checkLines(lines, "-e", modules, settings, out, err);
  }
  FileLines lines(0);
  return checkLines(lines, "standard input", modules, settings, out, err);
}

int run(const ConsoleOptions& options, BufferedWriter& out, BufferedWriter& err) {
  if (options.version) return showVersion(options, out, err);
  const char* script = options.scripts.count() == 1 ? options.scripts[0] : nullptr;
  const bool fromScript = script != nullptr && strcmp(script, "-") != 0;
  OwnedFile scriptFile;
  if (fromScript && options.mode != ConsoleMode::Check) {
    scriptFile = OwnedFile(openForReading(script));
    if (!scriptFile) return reportError(err, "cannot read", script, strerror(errno));
  }
  TArray<HString> paths;
  if (!modulePaths(options, err, paths)) return kCannotRun;
  const Owned<ModuleSet> modules = openModules(paths, err);
  if (!modules) return kCannotRun;
  if (options.list) {
    if (options.mode == ConsoleMode::Json) {
      writeJsonListing(out, *modules);
    } else {
      writePlainListing(out, *modules);
    }
  }
  int status = kAllRan;
  if (options.list && options.lines.count() == 0 && options.scripts.count() == 0) {
    // --list alone lists and ends.
  } else if (options.mode == ConsoleMode::Check) {
    status = check(options, *modules, paths, out, err);
  } else {
    const Owned<Renderer> renderer = options.mode == ConsoleMode::Json
                                         ? jsonRenderer(out)
                                         : plainRenderer(out, err, paletteFor(options.colour, err));
    Console console(*modules, *renderer, out, err);
    DotCommands dotCommands(*modules);
    if (options.mode == ConsoleMode::Plain) console.takeConsoleCommands(dotCommands);
    if (options.echo) console.echoLines();
    Owned<LineSource> source;
    const char* name = fromScript ? script : "standard input";
    if (options.lines.count() > 0) {
      source = Owned<LineSource>(new ArgumentLines(options.lines));
      name = "-e";
    } else if (fromScript) {
      source = Owned<LineSource>(new FileLines(fileno(scriptFile.get())));
    } else if (standardInputIsTerminal()) {
      if (options.mode == ConsoleMode::Plain) writeBanner(out, *modules);
      source = openPrompt(*modules, err);
    } else {
      source = Owned<LineSource>(new FileLines(0));
    }
    const bool allPassed =
        console.run(*source, name, fromScript, fromScript && isMarkdownName(script));
    if (source->isInteractive()) out << '\n';
    if (source->failure() != nullptr) {
      out.flush();
      status = reportError(err, "cannot read", name, source->failure());
    } else {
      // A person at the prompt has seen each line's outcome as it came: leaving
      // the session ends it well. The status tells scripts, -e lines and pipes.
      status = allPassed || source->isInteractive() ? kAllRan : kSomeFailed;
    }
  }
  return status;
}

#if defined(_WIN32)
extern "C" int __cdecl _configure_wide_argv(int mode);
extern "C" wchar_t*** __cdecl __p___wargv();

// The command line as UTF-8, whatever the system's code page: every name a
// user types reaches the console whole. Kept for the whole run.
char** utf8Arguments(int argc, TArray<HString>& texts, TArray<char*>& pointers) {
  _configure_wide_argv(1);
  wchar_t** wide = *__p___wargv();
  for (int i = 0; i < argc; ++i) texts.add(utf8FromWide(wide[i]));
  for (int i = 0; i < argc; ++i) pointers.add(const_cast<char*>(texts[i].GetStr()));
  pointers.add(nullptr);
  return &pointers[0];
}
#endif

}  // namespace

int main(int argc, char** argv) {
  if (!holdMemoryReserve()) {
    fputs("tavix-host: out of memory\n", stderr);
    return kCannotRun;
  }
  try {
#if defined(_WIN32)
    // Byte-for-byte the same output as on other systems: no CR before each LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    TArray<HString> texts;
    TArray<char*> pointers;
    argv = utf8Arguments(argc, texts, pointers);
#else
    // A reader that goes away makes writing fail, which the console reports,
    // instead of ending the process silently.
    signal(SIGPIPE, SIG_IGN);
#endif
    BufferedWriter out(stdout);
    BufferedWriter err(stderr);
    ConsoleOptions options;
    int status = readCommandLine(argc, argv, options, out, err);
    if (status == kRunGoesOn) status = run(options, out, err);
    if (!out.flush() && status != kCannotRun) {
      status = reportError(err, "cannot write", "standard output", out.failure());
    }
    err.flush();
    return status;
  } catch (const OutOfMemory&) {
    fputs("tavix-host: out of memory\n", stderr);
    return kCannotRun;
  }
}
