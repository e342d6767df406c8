// The console's command line, read once, left to right:
//   tavix-host [--module PATH]... [--json | --check [--update] [--junit FILE] [--tap FILE]]
//              [--color=WHEN] [--echo] [--list] [--version] [-e LINE]... [SCRIPT...]
#pragma once

#include "tarray.h"
#include "text/colour.h"
#include "text/text_output.h"

// How the console shows lines: plain output, JSON lines, or check mode.
enum class ConsoleMode { Plain, Json, Check };

struct ConsoleOptions {
  TArray<const char*> modulePaths;  // none: the modules beside the console
  ConsoleMode mode = ConsoleMode::Plain;
  bool echo = false;  // each line written before what it does
  bool list = false;
  bool version = false;
  bool update = false;
  const char* junitPath = nullptr;
  const char* tapPath = nullptr;
  ColourChoice colour = ColourChoice::Auto;
  TArray<const char*> lines;    // the -e lines, in order
  TArray<const char*> scripts;  // scripts and, for --check, folders; "-" is standard input
};

extern const char kUsage[];

// What readCommandLine returns when the console goes on to run.
constexpr int kRunGoesOn = -1;

// Reads argv into options. Returns -1 when the console goes on to run;
// otherwise the exit status, after the usage (for --help, to out) or, on one
// line, what is wrong with the command line (to err).
int readCommandLine(int argc, char** argv, ConsoleOptions& options, TextOutput& out,
                    TextOutput& err);
