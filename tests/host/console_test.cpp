// tavix-host run as a person runs it: exit status, where output goes, and the
// check mode that the script cases rely on. What a line does is in cases/.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "host_process.h"

namespace {

TEST(ConsoleTest, ResultsGoToStandardOutputMessagesToStandardErrorInOrder) {
  EXPECT_EQ(runHost({},
                    "strLength abc\nstrTok -delims ; \"a;b\"\nstrTokArray \" \"\n"
                    "strReverseFind abc \"\"\nnope\nstrLength \"\\t\"\n")
                .all(),
            "1|3\n\"a\"\n1\n|warning: Couldn't find any string tokens\n"
            "error: Second argument cannot be an empty string\nline 5: unknown command nope\n");
  const std::string longText(20000, 'x');  // a result longer than the output's buffer
  EXPECT_EQ(runHost({"-e", "strLeft " + longText + " -1"}).out, '"' + longText + "\"\n");
  // An array over many buffers: elements of every length end at every place in one.
  std::string tokens;
  std::string listed = "[";
  for (int i = 0; i < 100000; ++i) {
    const std::string token(1 + i % 9, static_cast<char>('a' + i % 26));
    tokens += token + ' ';
    listed += (i == 0 ? "\"" : ", \"") + token + '"';
  }
  EXPECT_EQ(runHost({}, "strTokArray \"" + tokens + "\"\n").out, listed + "]\n");
  const std::string help = runHost({"--help"}, "strLength abc\n").out;  // help, and nothing run
  EXPECT_EQ(help.substr(0, 19), "usage: tavix-host [");
  EXPECT_EQ(help.find("\n3\n"), std::string::npos);
  EXPECT_EQ(runHost({"-e", "strLength abc ", "-e", "strMid abcdef 2 -1"}).all(),
            "0|3\n\"cdef\"\n|");
}

TEST(ConsoleTest, UsageAndLoadErrorsExitWithTwo) {
  EXPECT_EQ(runHost({"--module", "/nonexistent/x.hll", "-e", "x"}).all(),
            "2||tavix-host: cannot load /nonexistent/x.hll: No such file or directory\n");
  const std::string text =
      writeFile("text.hll", "not a library\n");  // the loader's reason, the path once
  EXPECT_EQ(runHost({"--module", text, "-e", "x"}).all(),
            "2||tavix-host: cannot load " + text + ": file too short\n");
  EXPECT_EQ(runHost({"/nonexistent/x.tavix"}).all(),
            "2||tavix-host: cannot read /nonexistent/x.tavix: No such file or directory\n");
  for (int fault = 0; fault < 4; ++fault) {
    const char* const said[] = {"does not export getPlugin",
                                "has interface version 458752, expected 524288", "holds no plug-in",
                                "gave no plug-in for index 0"};
    const std::string module = hostFolder() + "fake_module_" + std::to_string(fault) + ".hll";
    EXPECT_EQ(runHost({"--module", module, "-e", "x"}).all(),
              "2||tavix-host: " + module + " " + said[fault] + "\n");
  }
  // Two modules may not register a command of one name.
  const std::string commands = hostFolder() + "TavixStringCmds.hll";
  EXPECT_EQ(
      runHost({"--module", commands, "--module", commands, "-e", "x"}).all(),
      "2||tavix-host: strCompare is registered by both " + commands + " and " + commands + "\n");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--bogus"},
                                               {"-e"},
                                               {"--json", "--check"},
                                               {"a", "b"},
                                               {"-e", "strLength a", writeFile("script", "")},
                                               {"--junit", "r.xml", "-e", "x"},
                                               {"--check", "--tap"},
                                               {"--check", "--update", "-"},
                                               {"--color=sometimes"}}) {
    // One line says what is wrong, and where to read the rest.
    const HostRun run = runHost(args);
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find("; tavix-host --help tells the options\n"), std::string::npos)
        << run.err;
  }
  EXPECT_EQ(runHost({"--colour=always"}).err,
            "tavix-host: unknown option --colour=always (did you mean --color=always?); "
            "tavix-host --help tells the options\n");
}

TEST(ConsoleTest, PlainListingShowsEachRegistration) {
  const HostRun run = runHost({"--list"});
  EXPECT_EQ(run.status, 0);
  // Each module found beside the console, with its identity.
  EXPECT_EQ(run.out.find("module: TavixStringCmds.hll\nmaker: Orlem\npublisher: Orlem\n"), 0u);
  EXPECT_NE(run.out.find("\n\nmodule: TavixStringExtras.hll\nmaker: Orlem\npublisher: Orlem\n"),
            std::string::npos);
  // Each command by its name, whatever its place.
  EXPECT_NE(run.out.find(" strTokArray (String): Get HString Token Array\n  usage: strTokArray "
                         "\"string\"\n  options: -delims VALUE -matchAll\n  returns: array of "
                         "strings (19), canExecuteSolo: true\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(" testPrint (Testing): Tests print command\n  usage: testPrint \n  "
                         "returns: none (0), canExecuteSolo: true\n"),
            std::string::npos)
      << run.out;
}

// Each case that differs is named with its line, its note and what it did;
// notes are compared whole and shown escaped, as the script's name is.
TEST(ConsoleTest, CheckModeReportsEachCaseThatDiffersEscaped) {
  const char text[] =
      "# a group\nstrLength \"abc\"  # => 3\nstrLength \"ab\"  # => 3\nstrLength \"a\"\n"
      "strLength \"abc\"  # => \x1b[2J\x07\nstrLength \"abc\"  # => 3\0junk\n";
  const std::string cases = writeFile("x\x1b[7my.tavix", std::string(text, sizeof(text) - 1));
  const std::string name = privateFolder() + "x\\x1b[7my.tavix";
  EXPECT_EQ(
      runHost({"--check", cases}).all(),
      "1|" + name + ":3: strLength \"ab\"\n  expected: 3\n  actual:   2\n            ^\n" + name +
          ":4: strLength \"a\"\n  expected: (no \"# =>\" note)\n  actual:   1\n" + name +
          ":5: strLength \"abc\"\n  expected: \\x1b[2J\\x07\n  actual:   3\n            ^\n" +
          name + ":6: strLength \"abc\"\n  expected: 3\\x00junk\n  actual:   3\n             ^\n" +
          name + ": 4 of 5 cases differ\n|");
  EXPECT_EQ(runHost({"--check", "-e", "strLength \"a\" # => 1"}).all(),
            "0|-e: 1 cases as expected\n|");
}

// --check reads cases from any stream a path names (a pipe, a process
// substitution); only --update needs a regular file. What cannot be read at
// all gets one message, and never counts as cases that passed.
TEST(ConsoleTest, CheckModeReadsAnyStreamAndNeverCallsInputItCouldNotRead) {
  const std::string fifo = privateFolder() + "cases.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::thread maker([&] { std::ofstream(fifo) << "strLength abc # => 3\n"; });
  EXPECT_EQ(runHost({"--check", fifo}).all(), "0|" + fifo + ": 1 cases as expected\n|");
  maker.join();
  EXPECT_EQ(runHost({"--check", "--update", fifo}).all(),
            "2||tavix-host: cannot update " + fifo + ": not a regular file\n");
  EXPECT_EQ(
      runHost({"--check", privateFolder() + "nothing"}).all(),
      "2||tavix-host: cannot read " + privateFolder() + "nothing: No such file or directory\n");
  HostStart closed;
  closed.closeIn = true;
  EXPECT_EQ(runHost({"--check"}, closed).all(),
            "2|standard input: reading stopped after 0 cases, 0 of them differing\n"
            "|tavix-host: cannot read standard input: Bad file descriptor\n");
#if !defined(__SANITIZE_ADDRESS__)  // a memory limit leaves no room for the shadow memory
  HostStart limited;
  limited.addressSpace = 96 << 20;
  const std::string script = writeFile(
      "long.tavix", "strLength abc # => 3\nstrLength \"" + std::string(120 << 20, 'x') + "\"\n");
  EXPECT_EQ(runHost({"--check", script}, limited).all(),
            "2|" + script +
                ": reading stopped after 1 cases, 0 of them differing\n|tavix-host: cannot read " +
                script + ": line 2 is too long to hold in memory\n");
  // A result far larger than memory allows to describe twice is compared as it is described.
  limited.addressSpace = 256 << 20;
  const std::string huge =
      writeFile("huge.tavix", "strLeft \"" + std::string(30 << 20, '\x01') +
                                  "\" -1 # => nothing\nstrLength abc # => 3\n");
  const HostRun run = runHost({"--check", huge}, limited);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.substr(run.out.size() - 22), ": 1 of 2 cases differ\n");
#endif
}

// A line that runs out of memory fails alone; the run goes on.
TEST(ConsoleTest, RunningOutOfMemoryFailsTheLineAndTheRunGoesOn) {
  const auto replacing = [](size_t text, size_t replacement) {
    return "strReplace \"" + std::string(text, 'a') + "\" a \"" + std::string(replacement, 'b') +
           "\"\nstrLength abc\n";
  };
  EXPECT_EQ(runHost({}, replacing(46341, 46341)).all(), "1|3\n|line 1: out of memory\n");
#if !defined(__SANITIZE_ADDRESS__)  // a memory limit leaves no room for the shadow memory
  HostStart limited;
  limited.addressSpace = 256 << 20;
  limited.input = replacing(8192, 32768);
  EXPECT_EQ(runHost({}, limited).all(), "1|3\n|line 1: out of memory\n");
#endif
}

// Input that comes through a pipe in pieces, one of them a single byte, is
// read whole: a short read is not the end of it.
TEST(ConsoleTest, InputArrivingInPiecesIsReadWhole) {
  HostStart start;
  start.inPath = privateFolder() + "fifo";
  ASSERT_EQ(mkfifo(start.inPath.c_str(), 0600), 0);
  std::thread writer([&start] {
    const int pipe = open(start.inPath.c_str(), O_WRONLY);
    for (const char* piece : {"strLength abc\n", "s", "trLength ab\n", "\n", "strLength a\n"}) {
      EXPECT_EQ(write(pipe, piece, strlen(piece)), static_cast<ssize_t>(strlen(piece)));
      usleep(100000);
    }
    close(pipe);
  });
  EXPECT_EQ(runHost({}, start).all(), "0|3\n2\n1\n|");
  writer.join();
}

TEST(ConsoleTest, InputThatCannotBeReadOrOutputWrittenIsNeverSuccess) {
  HostStart start;
  start.inPath = privateFolder();
  EXPECT_EQ(runHost({}, start).all(),
            "2||tavix-host: cannot read standard input: Is a directory\n");

  start.outPath = "/dev/full";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-e", "strLength abc"},
        {"--json", "-e", "x"},
        {"--list"},
        {"-e", "strLeft " + std::string(70000, 'x') + " 70000"}}) {  // more than a buffer
    EXPECT_EQ(runHost(args, start).all(),
              "2||tavix-host: cannot write standard output: No space left on device\n");
  }
  start.closeOut = true;
  EXPECT_EQ(runHost({"-e", "strLength abc"}, start).all(),
            "2||tavix-host: cannot write standard output: Bad file descriptor\n");
  HostStart broken;
  broken.brokenPipe = true;
  EXPECT_EQ(runHost({"-e", "strLength abc"}, broken).all(),
            "2||tavix-host: cannot write standard output: Broken pipe\n");
}

// Whatever the limit on its memory, the console starts and runs, or ends
// with a message; a signal never ends it. (Not where sanitizers need shadow
// memory, or the coverage runtime memory at exit to write its counts.)
TEST(ConsoleTest, StartingUnderATightMemoryLimitEndsWithAMessage) {
#if !defined(__SANITIZE_ADDRESS__) && !defined(TAVIX_COVERAGE_BUILD)
  std::vector<std::string> args;
  for (int i = 0; i < 60000; ++i) args.insert(args.end(), {"-e", "strLength abc"});
  for (rlim_t limit = 5 << 20; limit < 12 << 20; limit += 512 << 10) {
    HostStart tight;
    tight.addressSpace = limit;
    const HostRun run = runHost(args, tight);
    SCOPED_TRACE(limit);
    EXPECT_NE(run.status, -1);
    if (run.status == 2) {
      EXPECT_EQ(run.err.substr(0, 12), "tavix-host: ");
    }
  }
#endif
}

TEST(ConsoleTest, AModulePathIsAFilePath) {
  const std::string module = hostFolder() + "TavixStringCmds.hll";
  ASSERT_EQ(symlink(module.c_str(), (privateFolder() + "mine.hll").c_str()), 0);
  HostStart here;
  here.folder = privateFolder();
  EXPECT_EQ(runHost({"--module", "mine.hll", "-e", "strLength abc"}, here).all(), "0|3\n|");
  EXPECT_EQ(runHost({"--module", "libm.so.6", "-e", "strLength abc"}, here).all(),
            "2||tavix-host: cannot load libm.so.6: No such file or directory\n");
  // Only a regular file is loaded: a pipe would wait for a writer forever.
  ASSERT_EQ(mkfifo((privateFolder() + "fifo").c_str(), 0600), 0);
  EXPECT_EQ(runHost({"--module", "fifo", "-e", "strLength abc"}, here).all(),
            "2||tavix-host: cannot load fifo: not a regular file\n");
}

// Printable characters in UTF-8 are shown as they are, in any language; a
// character that hides text (C1 and bidirectional controls, separators, a
// stray byte-order mark, non-characters) as \u{X}; a byte that is no
// character (C0, DEL, invalid UTF-8) as \xHH.
TEST(ConsoleTest, MessagesAndResultsShowOnlyPrintableCharactersAsTheyAre) {
  EXPECT_EQ(
      runHost(
          {},
          "\x1b[31mRED\tx\nstrLength \"a\x01\"\n\xc2\x9b"
          "2J \xe2\x80\xae\xef\xbb\xbfx\n"
          "strLeft "
          "\"\xc3\xa9\xe6\x97\xa5\x9b\xc2\x9b\xe2\x80\xae\xef\xbb\xbf\x7f\xc0\xaf\xed\xa0\x80\" "
          "-1\nstrLeft \"\xdf\xbf\xe0\xa0\x80\xf0\x90\x80\x80\xf3\xa0\x84\x80\xe0\x80\x80\" -1\n")
          .all(),
      "1|2\n\"é日\\x9b\\u{9B}\\u{202E}\\u{FEFF}\\x7f\\xc0\\xaf\\xed\\xa0\\x80\"\n"
      "\"\xdf\xbf\xe0\xa0\x80\xf0\x90\x80\x80\xf3\xa0\x84\x80\\xe0\\x80\\x80\"\n"
      "|line 1: unknown command \\x1b[31mRED\n"
      "line 3: unknown command \\u{9B}2J\n");
  // Each range of hiding characters, with the printable characters around it.
  EXPECT_EQ(
      runHost(
          {"-e",
           "strLeft \"\xd8\x9b\xd8\x9c\xd8\x9d \xe2\x80\x8d\xe2\x80\x8e\xe2\x80\x8f\xe2\x80\x90 "
           "\xe2\x80\xa7\xe2\x80\xa8\xe2\x80\xae\xe2\x80\xaf "
           "\xe2\x81\xa5\xe2\x81\xa6\xe2\x81\xa9\xe2\x81\xaa "
           "\xef\xbb\xbe\xef\xbb\xbf\xef\xbf\xbd\xef\xbf\xbe\xef\xbf\xbf \xc2\x9f\xc2\xa0\" -1"})
          .out,
      "\"\xd8\x9b\\u{61C}\xd8\x9d \xe2\x80\x8d\\u{200E}\\u{200F}\xe2\x80\x90 "
      "\xe2\x80\xa7\\u{2028}\\u{202E}\xe2\x80\xaf \xe2\x81\xa5\\u{2066}\\u{2069}\xe2\x81\xaa "
      "\xef\xbb\xbe\\u{FEFF}\xef\xbf\xbd\\u{FFFE}\\u{FFFF} \\u{9F}\xc2\xa0\"\n");
}

// From a script, each message says where: FILE:LINE:, the form editors and
// CI annotators read; -e lines keep "line N". Unknown names get the nearest
// known one, and refused arguments say which one does not fit and why.
TEST(ConsoleTest, MessagesSayWhereAndWhat) {
  const std::string script = writeFile(
      "where.tavix",
      "strlength abc\nstrCompare -nocase a b\nstrFind \"a\" \"b\" \"1\"\nstrReverseFind a \"\"\n"
      "strTokArray \" \"\nstrLeft x\n");
  EXPECT_EQ(runHost({script}).err,
            script + ":1: unknown command strlength (did you mean strLength?)\n" + script +
                ":2: unknown option -nocase for strCompare (did you mean -noCase?)\n" + script +
                ":3: usage: strFind \"string\" \"subString\" index; argument 3 (index): an integer "
                "is needed, \"1\" is a string\n" +
                script + ":4: error: Second argument cannot be an empty string\n" + script +
                ":5: warning: Couldn't find any string tokens\n" + script +
                ":6: usage: strLeft \"string\" count; the syntax names 2 arguments, 1 was given\n");
  EXPECT_EQ(
      runHost({"-e", "strMid abc x 1", "-e", "nope", "-e", "strLength [\"a\", \"b\", \"c\", \"d\"]",
               "-e", "strJoin \"a\" \",\""})
          .err,
      "line 1: usage: strMid \"string\" firstIndex count; argument 2 (firstIndex): an integer "
      "is needed, \"x\" is a string\nline 2: unknown command nope\nline 3: usage: strLength "
      "\"string\"; argument 1 (string): a string is needed, [\"a\", \"b\", \"c\", ...] is an "
      "array of strings\nline 4: usage: strJoin array \"separator\"; argument 1 (array): an array "
      "of strings is needed, \"a\" is a string\n");
  // A command of a module that is not loaded says which module holds it.
  const std::string folder = hostFolder();
  EXPECT_EQ(runHost({"--module", folder + "TavixStringCmds.hll", "-e", "strUpper a"}).err,
            "line 1: strUpper is in TavixStringExtras.hll; it is not loaded\n");
  EXPECT_EQ(runHost({"--module", folder + "TavixStringExtras.hll", "-e", "strTok a"}).err,
            "line 1: strTok is in TavixStringCmds.hll; it is not loaded\n");
  EXPECT_EQ(runHost({"--json", "-e", "strLength a"}).status, 0);
  EXPECT_EQ(
      runHost({"--json", "-e", "strLength 5"}).all(),
      "1|{\"line\": 1, \"command\": \"strLength\", \"ran\": false, \"ok\": false, \"type\": 0, "
      "\"value\": null, \"log\": [], \"error\": \"usage: strLength \\\"string\\\"\", \"detail\": "
      "\"argument 1 (string): a string is needed, 5 is an integer\"}\n|");
}

TEST(ConsoleTest, VersionAndConsoleCommands) {
  const HostRun version = runHost({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.substr(0, 11), "tavix-host ");
  EXPECT_NE(version.out.find("plug-in: Tavix String Commands, version 1.0, release 2.00, built "),
            std::string::npos);
  // .help lists each command the plug-in registers; .help NAME shows its examples; .quit ends.
  const HostRun help = runHost({}, ".help\n.help strMid\n.help strmid\n.quit\nstrLength abc\n");
  EXPECT_NE(
      help.out.find("  strCompare \"string1\" \"string2\" [-noCase]\n      Orders two strings "
                    "byte by byte, as unsigned values.\n"),
      std::string::npos);
  const std::string listing = runHost({"--list"}).out;
  for (size_t at = 0; (at = listing.find("\n  usage: ", at)) != std::string::npos; ++at) {
    const std::string usage = listing.substr(at + 10, listing.find('\n', at + 1) - at - 10);
    EXPECT_NE(help.out.find("\n  " + usage.substr(0, usage.find(' '))), std::string::npos) << usage;
  }
  EXPECT_NE(help.out.find("    strMid \"abcdef\" 1 3                      # => \"bcd\"\n"),
            std::string::npos);
  EXPECT_NE(help.out.find("returns string\n\n  Syntax: strMid"), std::string::npos);  // one blank
  // No line ends in spaces, and the last example ends the text.
  EXPECT_EQ(help.out.find(" \n"), std::string::npos);
  const std::string lastExample = "firstIndex count\"\n";
  EXPECT_EQ(help.out.substr(help.out.size() - lastExample.size()), lastExample);
  EXPECT_EQ(help.err, "line 3: no command strmid (did you mean strMid?); .help lists them\n");
  EXPECT_EQ(help.out.find("\n3\n"), std::string::npos);
  EXPECT_EQ(help.status, 1);
  EXPECT_EQ(runHost({}, ".quit\r\nstrLength a\r\n").all(), "0||");  // a script with CRLF ends
  // A comment after a console command is a comment; .exit quits as .quit does.
  EXPECT_EQ(runHost({}, "strLength a\n.quit   # done here\nstrLength ab\n").all(), "0|1\n|");
  EXPECT_EQ(runHost({}, ".help strMid # the middle\n.exit\nstrLength ab\n").status, 0);
  // Console commands' messages say where, as every message from a script does;
  // the words a newcomer tries point at the console commands.
  const std::string script =
      writeFile("dots.tavix", ".halp\n.quit now\n.help a b\nhelp\nquit\nexit\nstrLength a\n");
  EXPECT_EQ(runHost({script}).all(),
            "1|1\n|" + script +
                ":1: unknown console command .halp (did you mean .help?); .help lists them\n" +
                script + ":2: usage: .quit\n" + script + ":3: usage: .help [NAME]\n" + script +
                ":4: unknown command help; .help lists the commands\n" + script +
                ":5: unknown command quit; .quit ends the session\n" + script +
                ":6: unknown command exit; .quit ends the session\n");
}

// --echo writes each line before what it does, as a transcript reads.
TEST(ConsoleTest, EchoShowsEachLineBeforeItsOutcome) {
  EXPECT_EQ(
      runHost({"--echo"}, "# a comment\nstrLength abc # => 3\n\nstrLeft \"\\u{e9}x\" 2\n").all(),
      "0|# a comment\nstrLength abc # => 3\n3\n\nstrLeft \"\\u{e9}x\" 2\n\"\xc3\xa9\"\n|");
  EXPECT_EQ(
      runHost({"--echo", "-e", "strLength"}).all(),
      "1|strLength\n|line 1: usage: strLength \"string\"; the syntax names 1 argument, 0 were "
      "given\n");
}

// A script saved as UTF-16 (a byte-order mark first) is read as text; a file
// without the mark is never taken for UTF-16.
TEST(ConsoleTest, ScriptsInUtf16AreReadAsText) {
  const std::u16string text =
      u"strLength \"\u00e9\u65e5\" # => 5\r\nstrLeft \"\U0001F600\" -1 # => "
      u"\"\\xf0\\x9f\\x98\\x80\"\r\n";
  for (bool bigEndian : {false, true}) {
    const std::string script = writeFile("utf16.tavix", utf16File(text, bigEndian));
    EXPECT_EQ(runHost({"--check", script}).all(), "0|" + script + ": 2 cases as expected\n|");
  }
  const std::string broken =
      writeFile("broken.tavix", utf16File(u"strLength \xd800x\nstrLength ab\nstrLength \xdc00y\n"));
  EXPECT_EQ(runHost({broken}).all(), "1|2\n|" + broken + ":1: the line is not valid UTF-16\n" +
                                         broken + ":3: the line is not valid UTF-16\n");
  // So is a lone high surrogate that ends a read block, the next unit beginning the next.
  const std::string edge =
      writeFile("edge.tavix", utf16File(std::u16string(32766, u'#') + u"\xd800x\nstrLength ab\n"));
  EXPECT_EQ(runHost({edge}).all(), "1|2\n|" + edge + ":1: the line is not valid UTF-16\n");
  EXPECT_EQ(runHost({writeFile("mark.tavix", "\xFE\xFF")}).all(), "0||");  // the mark alone
  const std::string unmarked = writeFile("unmarked.tavix", std::string("s\0t\0\n", 5));
  EXPECT_EQ(runHost({unmarked}).err, unmarked + ":1: a line cannot hold a NUL byte\n");
}

}  // namespace
