/*
 * Parses the console's arguments into ConsoleOptions in one left-to-right pass, then checks how
 * the options combine. Each argument is matched by exact string comparison. Options that take a
 * value consume the next argv entry, and an unknown dash word gets a nearest-name suggestion. The
 * function returns kRunGoesOn when the console should run, kAllRan after printing the usage, or
 * the status reportError gives for a bad command line.
 */
#include "command_line.h"

#include <string.h>

#include "host/nearest_name.h"
#include "hstring.h"
#include "text/console_error.h"

const char kUsage[] =
    "usage: tavix-host [--module PATH]... [--json | --check [--update] [--junit FILE] [--tap "
    "FILE]]\n"
    "                  [--color=WHEN] [--echo] [--list] [--version] [-e LINE]... [SCRIPT...]\n"
    "  Runs script lines from SCRIPT, from each -e LINE, or from standard input; from\n"
    "  a SCRIPT named *.md, the lines of its tavix code blocks. At a terminal it\n"
    "  prompts, with .help for help.\n"
    "  --module PATH  a module to load, once for each (default: TavixStringCmds.hll\n"
    "                 beside tavix-host or in ../lib, and TavixStringExtras.hll\n"
    "                 where it lies there too)\n"
    "  --json         one JSON object per line run\n"
    "  --check        compare each line's outcome with the \"# => outcome\" beside it;\n"
    "                 takes several scripts, and folders (their *.tavix and *.md files)\n"
    "  --update       with --check, rewrite the notes of the cases that differ\n"
    "  --junit FILE   with --check, also write the results as JUnit XML to FILE\n"
    "  --tap FILE     with --check, also write the results as TAP to FILE\n"
    "  --color=WHEN   colour what a person reads: auto (at a terminal, unless\n"
    "                 NO_COLOR is set), always or never\n"
    "  --echo         write each line before what it does (plain output)\n"
    "  --list         show each module's plug-in and its commands\n"
    "  --version      show the console's version and each plug-in's\n";

namespace {

// The console's options, for "did you mean".
const char* const kOptions[] = {"--module", "--json",  "--check", "--update", "--junit",
                                "--tap",    "--color", "--echo",  "--list",   "--version",
                                "--help",   "-e",      "-h"};

// What is wrong, on one line, and where to read the rest.
int usageError(TextOutput& err, const char* what, const char* name = nullptr) {
  // With a name the text reads "WHAT NAME; ...", and without one no stray space is added:
  // usageError(err, "--tap", "needs a value") gives "--tap needs a value; tavix-host --help tells
  // the options".
  HString line;
  line.Format("%s%s%s; tavix-host --help tells the options", what, name != nullptr ? " " : "",
              name != nullptr ? name : "");
  return reportError(err, line);
}

// An option the console does not know, with the nearest it knows, its value kept.
int unknownOption(TextOutput& err, const char* arg) {
  const char* equals = strchr(arg, '=');
  HString name(arg);
  // Only the part before '=' is matched, and the '=...' tail is put back on the suggestion, so
  // --colr=never suggests --color=never.
  if (equals != nullptr) name = name.Left(static_cast<size_t>(equals - arg));
  TArray<const char*> known;
  for (const char* option : kOptions) known.add(option);
  HString what;
  if (const char* nearest = nearestName(name, known)) {
    what.Format("unknown option %s (did you mean %s%s?)", arg, nearest,
                equals != nullptr ? equals : "");
  } else {
    what.Format("unknown option %s", arg);
  }
  return usageError(err, what);
}

}  // namespace

int readCommandLine(int argc, char** argv, ConsoleOptions& options, TextOutput& out,
                    TextOutput& err) {
  // Remembered rather than checked at once, so the pairing with --check is judged after all
  // arguments, whatever their order.
  bool checkOnly = false;  // an option given that only --check takes
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const bool takesValue = strcmp(arg, "--module") == 0 || strcmp(arg, "-e") == 0 ||
                            strcmp(arg, "--junit") == 0 || strcmp(arg, "--tap") == 0;
    // Checked before any match, so the argv[++i] reads below never step past the last argument.
    if (takesValue && i + 1 == argc) return usageError(err, arg, "needs a value");
    if (strcmp(arg, "--help") == 0 || strcmp(arg, "-h") == 0) {
      out << kUsage;
      return kAllRan;
    } else if (strcmp(arg, "--json") == 0 || strcmp(arg, "--check") == 0) {
      if (options.mode != ConsoleMode::Plain)
        return usageError(err, "give one of --json and --check");
      // The third character tells the two apart: 'j' in --json, 'c' in --check. A second mode,
      // even the same one given twice, is refused above.
      options.mode = arg[2] == 'j' ? ConsoleMode::Json : ConsoleMode::Check;
    } else if (strcmp(arg, "--update") == 0) {
      options.update = checkOnly = true;
    } else if (strcmp(arg, "--junit") == 0 || strcmp(arg, "--tap") == 0) {
      (arg[2] == 'j' ? options.junitPath : options.tapPath) = argv[++i];
      checkOnly = true;
    } else if (strncmp(arg, "--color=", 8) == 0) {
      if (!readColourChoice(arg + 8, options.colour)) {
        return usageError(err, "--color takes auto, always or never, not", arg + 8);
      }
    } else if (strcmp(arg, "--echo") == 0) {
      options.echo = true;
    } else if (strcmp(arg, "--list") == 0) {
      options.list = true;
    } else if (strcmp(arg, "--version") == 0) {
      options.version = true;
    } else if (strcmp(arg, "-e") == 0) {
      options.lines.add(argv[++i]);
    } else if (strcmp(arg, "--module") == 0) {
      options.modulePaths.add(argv[++i]);
    } else if (arg[0] == '-' && arg[1] != '\0') {
      return unknownOption(err, arg);
    } else {
      options.scripts.add(arg);
    }
  }
  const bool check = options.mode == ConsoleMode::Check;
  // These combination checks run only after the whole command line is read, because the options
  // may come in any order.
  if (checkOnly && !check) return usageError(err, "--update, --junit and --tap go with --check");
  if (options.echo && options.mode != ConsoleMode::Plain)
    return usageError(err, "--echo goes with plain output, not --json or --check");
  if (options.scripts.count() > 0 && options.lines.count() > 0) {
    return usageError(err, "give either -e lines or scripts, not both");
  }
  if (options.scripts.count() > 1 && !check) {
    return usageError(err, "more than one script given (--check takes several)");
  }
  // Standard input is read when no script is named or one of them is "-", and --update has no file
  // there to rewrite.
  bool fromStandardInput = options.scripts.count() == 0;
  for (int i = 0; i < options.scripts.count(); ++i) {
    fromStandardInput = fromStandardInput || strcmp(options.scripts[i], "-") == 0;
  }
  if (options.update && fromStandardInput) {
    return usageError(err, "--update rewrites script files: give them, or their folders");
  }
  return kRunGoesOn;
}
