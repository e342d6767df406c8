// tavix-host run as a separate process, as a person or a CI job runs it:
// its arguments, its standard streams, its folder and its memory set by the
// test, and its exit status and output read back. Files live in a folder of
// the test process's own.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "system/system_files.h"

struct HostRun {
  int status;
  std::string out;
  std::string err;
  // Everything at once, for one comparison.
  std::string all() const { return std::to_string(status) + "|" + out + "|" + err; }
};

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A folder of this run's own, so that tests running side by side share no
// file; it goes, with all in it, when the test program ends, pass or fail.
inline std::string privateFolder() {
  static const std::string& folder = *[] {
    std::string name = ::testing::TempDir() + "tavix_test_XXXXXX";
    if (mkdtemp(name.data()) == nullptr) std::abort();
    std::atexit([] { std::system(("rm -rf '" + privateFolder() + "'").c_str()); });
    return new std::string(name + "/");  // kept past the static destructors, for the removal
  }();
  return folder;
}

inline std::string writeFile(const std::string& name, const std::string& text) {
  const std::string path = privateFolder() + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// text as a UTF-16 file holds it, its byte-order mark first.
inline std::string utf16File(const std::u16string& text, bool bigEndian = false) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

inline std::string hostFolder() {
  return executableDirectory().GetStr();
}

// How a run is started, beyond its arguments.
struct HostStart {
  std::string input;        // standard input
  std::string inPath;       // or this file as standard input
  bool closeIn = false;     // or standard input closed
  std::string outPath;      // or this file as standard output
  bool closeOut = false;    // or standard output closed
  bool brokenPipe = false;  // or a pipe that nobody reads
  std::string folder;       // the working folder
  rlim_t addressSpace = RLIM_INFINITY;
  unsigned seconds = 30;  // a run that takes longer is ended by a signal
};

// Runs tavix-host; exit status -1 when a signal ended it.
inline HostRun runHost(const std::vector<std::string>& args, const HostStart& start) {
  const std::string in = start.inPath.empty() ? writeFile("in", start.input) : start.inPath;
  const std::string out = start.outPath.empty() ? privateFolder() + "out" : start.outPath;
  const std::string err = privateFolder() + "err";
  const std::string host = hostFolder() + "tavix-host";
  int pipeEnds[2] = {-1, -1};  // the reading end is closed before anything is written
  if (start.brokenPipe && (pipe(pipeEnds) != 0 || close(pipeEnds[0]) != 0)) std::abort();
  const pid_t child = fork();
  if (child == 0) {
    std::vector<char*> argv{const_cast<char*>(host.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    dup2(open(in.c_str(), O_RDONLY), 0);
    dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
    dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    if (start.closeIn) close(0);
    if (start.closeOut) close(1);
    if (start.brokenPipe) dup2(pipeEnds[1], 1);
    alarm(start.seconds);
    if (!start.folder.empty() && chdir(start.folder.c_str()) != 0) _exit(126);
    const rlimit limit{start.addressSpace, start.addressSpace};
    setrlimit(RLIMIT_AS, &limit);
    execv(host.c_str(), argv.data());
    _exit(127);
  }
  if (start.brokenPipe) close(pipeEnds[1]);
  int raw = 0;
  waitpid(child, &raw, 0);
  return HostRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, start.outPath.empty() ? readFile(out) : "",
                 readFile(err)};
}

inline HostRun runHost(const std::vector<std::string>& args, const std::string& input = "") {
  HostStart start;
  start.input = input;
  return runHost(args, start);
}
