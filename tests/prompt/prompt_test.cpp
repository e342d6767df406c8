// The prompt as a person meets it, on a real pseudo-terminal: the banner,
// line editing, completion, history kept between sessions, Ctrl-C and
// Ctrl-D, and bad input typed or pasted. HOME and XDG_STATE_HOME point at a
// folder of the test's own, so no one's own history or settings reach in.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host_process.h"

namespace {

std::string freshFolder() {
  static int made = 0;
  const std::string name = privateFolder() + "home" + std::to_string(++made) + "/";
  mkdir(name.c_str(), 0700);
  return name;
}

// Line editing, completion and history come with libedit; a console built
// without it reads plain lines, and the tests of editing are skipped.
constexpr bool kLineEditing = TAVIX_TESTS_LINE_EDITING;

// tavix-host on a terminal of its own, which the test types at and reads.
class Terminal {
 public:
  // The console starts with HOME set to home and, unless empty, XDG_STATE_HOME to state.
  explicit Terminal(const std::string& home, const std::string& state = "",
                    const char* term = "xterm", const std::vector<std::string>& args = {},
                    rlim_t addressSpace = RLIM_INFINITY)
      : m_editing(std::string(term) != "dumb" && args.empty()) {
    const std::string host = std::string(executableDirectory().GetStr()) + "tavix-host";
    winsize size{24, 200, 0, 0};
    m_child = forkpty(&m_terminal, nullptr, nullptr, &size);
    if (m_child == 0) {
      setenv("HOME", home.c_str(), 1);
      setenv("TERM", term, 1);
      if (state.empty()) {
        unsetenv("XDG_STATE_HOME");
      } else {
        setenv("XDG_STATE_HOME", state.c_str(), 1);
      }
      unsetenv("EDITRC");
      unsetenv("NO_COLOR");
      alarm(60);
      const rlimit limit{addressSpace, addressSpace};
      setrlimit(RLIMIT_AS, &limit);
      std::vector<char*> argv{const_cast<char*>(host.c_str())};
      for (const std::string& arg : args) {
        if (arg.rfind("NO_COLOR=", 0) == 0) {
          putenv(const_cast<char*>(arg.c_str()));
        } else {
          argv.push_back(const_cast<char*>(arg.c_str()));
        }
      }
      argv.push_back(nullptr);
      execv(host.c_str(), argv.data());
      _exit(127);
    }
    fcntl(m_terminal, F_SETFL, fcntl(m_terminal, F_GETFL) | O_NONBLOCK);
  }
  ~Terminal() {
    if (m_terminal >= 0) close(m_terminal);
    if (m_child > 0) waitpid(m_child, nullptr, 0);
  }

  // Types keys, reading what the terminal shows meanwhile, so that neither
  // side waits for the other however long the text. Keys go once the prompt
  // has taken the terminal over, as a person types after seeing it: what
  // comes sooner meets the terminal's own line editing.
  void type(const std::string& keys) {
    waitForLineEditing();
    for (size_t done = 0; done < keys.size();) {
      pollfd ready{m_terminal, POLLOUT, 0};
      if (poll(&ready, 1, 100) == 1) {
        const ssize_t wrote = write(m_terminal, keys.data() + done, keys.size() - done);
        if (wrote < 0 && errno != EAGAIN) return;
        if (wrote > 0) done += static_cast<size_t>(wrote);
      }
      drain(0);
    }
  }
  // Waits until the screen shows text (control sequences left out) after
  // what was awaited before, or 20 seconds pass; returns what came meanwhile.
  std::string waitFor(const std::string& text) {
    for (int waited = 0; m_shown.find(text, m_seen) == std::string::npos && waited < 200;
         ++waited) {
      if (!drain(100)) break;
    }
    const size_t found = m_shown.find(text, m_seen);
    const std::string seen = m_shown.substr(
        m_seen, found == std::string::npos ? std::string::npos : found + text.size() - m_seen);
    if (found != std::string::npos) m_seen = found + text.size();
    EXPECT_NE(found, std::string::npos) << "never shown: " << text << "\nshown: " << m_shown;
    return seen;
  }
  // Everything shown until the console ends or shows text.
  std::string shownUntil(const std::string& text) {
    while (m_shown.find(text) == std::string::npos && drain(10000)) {
    }
    return m_shown;
  }
  // Closes the terminal, as a window closing does; returns the exit status.
  int hangUp() {
    close(m_terminal);
    m_terminal = -1;
    return finish();
  }
  // All the terminal received, control sequences included.
  const std::string& raw() const { return m_raw; }
  int finish() {
    int raw = 0;
    waitpid(m_child, &raw, 0);
    m_child = -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

 private:
  // Waits, up to 10 seconds, until the line editor has switched the
  // terminal from its own line editing to one key at a time.
  void waitForLineEditing() {
    if (!m_editing) return;
    for (int waited = 0; waited < 1000; ++waited) {
      termios modes{};
      if (tcgetattr(m_terminal, &modes) != 0 || (modes.c_lflag & ICANON) == 0) return;
      drain(10);
    }
  }

  bool drain(int milliseconds) {
    pollfd readable{m_terminal, POLLIN, 0};
    if (poll(&readable, 1, milliseconds) != 1) return true;
    char bytes[65536];
    const ssize_t got = read(m_terminal, bytes, sizeof(bytes));
    if (got <= 0) return false;
    m_raw.append(bytes, static_cast<size_t>(got));
    static const std::regex controls("\x1b\\[[0-9;?]*[A-Za-z]|\x1b[()][0-9A-B]|\r|\x07|\b");
    m_shown = std::regex_replace(m_raw, controls, "");
    return true;
  }

  int m_terminal = -1;
  pid_t m_child = -1;
  bool m_editing;  // whether the prompt edits lines (not on a dumb terminal)
  std::string m_raw;
  std::string m_shown;
  size_t m_seen = 0;
};

TEST(PromptTest, GreetsRunsEachLineAndCompletesNamesFromTheRegistration) {
  if (!kLineEditing) GTEST_SKIP() << "built without libedit";
  const std::string home = freshFolder();
  Terminal terminal(home, home + "state");
  EXPECT_NE(terminal.waitFor("tavix> ").find(
                "Tavix String Commands 2.00 and Tavix String Extras 1.00 - .help lists the "
                "commands; .quit or Ctrl-D leaves\n"),
            std::string::npos);
  terminal.type("strLen\t\"abc\"\r");
  EXPECT_NE(terminal.waitFor("\n3\ntavix> ").find("strLength \"abc\""), std::string::npos);
  terminal.type("strLe\t");  // two commands begin so: both are shown
  EXPECT_NE(terminal.waitFor("strLeft  strLength").size(), 0u);
  terminal.type("ngth x\r");
  terminal.waitFor("\n1\ntavix> ");
  terminal.type("strPa\t\"a\" 3\r");  // the last command of the last module completes too
  terminal.waitFor("\"a  \"\ntavix> ");
  terminal.type("strTo\t \"a b\"\r");  // strTok and strTokArray: their common part is put in
  terminal.waitFor("\"a\"\ntavix> ");
  terminal.type("  strCompare -n\ta A\r");
  EXPECT_NE(terminal.waitFor("\n0\ntavix> ").find("strCompare -noCase a A"), std::string::npos);
  terminal.type("\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\r");  // five lines back: strLength "abc"
  terminal.waitFor("\n3\ntavix> ");
  terminal.type(".he\t strLength\r");  // console commands complete too
  terminal.waitFor("Get Length of HString");
  terminal.type("strReplace -n\t\r");  // only the command's own options complete
  terminal.waitFor("unknown option -n for strReplace");
  terminal.type("help\r");  // the words a newcomer tries point at the console commands
  terminal.waitFor("unknown command help; .help lists the commands");
  terminal.type("exit\r");
  terminal.waitFor("unknown command exit; .quit ends the session");
  terminal.type(".exit\r");
  // A person saw each refusal as it came: leaving the session ends it well.
  EXPECT_EQ(terminal.finish(), 0) << terminal.raw();
}

// --check at a terminal, with no cases given, says how to give them.
TEST(PromptTest, CheckWithoutCasesAtATerminalSaysHowToGiveThem) {
  Terminal terminal(freshFolder(), "", "xterm", {"--check"});
  terminal.waitFor("through a pipe; here standard input is a terminal");
  EXPECT_EQ(terminal.finish(), 2);
}

// Ctrl-C drops the line being typed; the session, and strTok's remainder, go on.
TEST(PromptTest, CtrlCDropsTheLineAndTheSessionGoesOn) {
  for (const char* term : {"xterm", "dumb"}) {
    SCOPED_TRACE(term);
    if (!kLineEditing && std::string(term) == "xterm") continue;
    const std::string home = freshFolder();
    Terminal terminal(home, "", term);
    terminal.waitFor("tavix> ");
    terminal.type("strTok \"a b c\"\r");
    terminal.waitFor("\"a\"\ntavix> ");
    terminal.type("strLength abcdef");
    terminal.waitFor("abcdef");
    terminal.type("\x03");
    EXPECT_NE(terminal.waitFor("tavix> ").find('\n'),
              std::string::npos);  // the dropped line stays shown
    terminal.type("\r");           // an empty line is no end
    terminal.waitFor("tavix> ");
    terminal.type("strTok\r");
    EXPECT_EQ(terminal.waitFor("\"b\"\ntavix> ").find("6"), std::string::npos);
    terminal.type(".quit\r");
    EXPECT_EQ(terminal.finish(), 0) << terminal.raw();
  }
}

// History lives in $XDG_STATE_HOME/tavix/history, else in
// ~/.local/state/tavix/history, keeps its last 1,000 lines, and a history that
// cannot be kept is said once and never stops the prompt.
TEST(PromptTest, HistoryIsKeptBetweenSessionsOrSaidOnce) {
  if (!kLineEditing) GTEST_SKIP() << "built without libedit";
  const std::string home = freshFolder();
  {
    Terminal first(home);
    first.waitFor("tavix> ");
    first.type("strLength abcd\r");
    first.waitFor("\n4\ntavix> ");
    first.type("\x04");
    first.finish();
  }
  std::string lines = "_HiStOrY_V2_\n";
  for (int i = 0; i < 1500; ++i) lines += "strLength\\040x" + std::to_string(i) + "\n";
  std::ofstream(home + "elsewhere", std::ios::binary) << lines;
  EXPECT_NE(readFile(home + ".local/state/tavix/history").find("strLength\\040abcd"),
            std::string::npos);
  {
    Terminal second(home);
    second.waitFor("tavix> ");
    second.type("\x1b[A\r");
    second.waitFor("\n4\ntavix> ");
    second.type("\x04");
    second.finish();
  }
  mkdir((home + "state").c_str(), 0700);
  mkdir((home + "state/tavix").c_str(), 0700);
  rename((home + "elsewhere").c_str(), (home + "state/tavix/history").c_str());
  {
    Terminal bounded(home, home + "state");
    bounded.waitFor("tavix> ");
    bounded.type("\x1b[A\r");
    bounded.waitFor("\n5\ntavix> ");  // strLength x1499
    bounded.type("\x04");
    bounded.finish();
  }
  const std::string kept = readFile(home + "state/tavix/history");
  EXPECT_LE(std::count(kept.begin(), kept.end(), '\n'), 1001);
  // A folder in the history's place, or a file that is not a history, is
  // said once and never written; the prompt goes on and keeps the session's lines.
  for (const std::string kind : {"blocked", "notes"}) {
    const std::string history = home + kind + "/tavix/history";
    mkdir((home + kind).c_str(), 0700);
    mkdir((home + kind + "/tavix").c_str(), 0700);
    if (kind == "blocked") mkdir(history.c_str(), 0700);
    if (kind == "notes") std::ofstream(history, std::ios::binary) << "someone's notes\n";
    Terminal session(home, home + kind);
    std::string said = session.waitFor("tavix> ");
    session.type("strLength ab\r");
    said += session.waitFor("\n2\ntavix> ");
    session.type("\x1b[A\r");
    said += session.waitFor("\n2\ntavix> ");
    EXPECT_EQ(said.find("cannot use the history file"), said.rfind("cannot use the history file"));
    EXPECT_NE(said.find("tavix-host: cannot use the history file " + history +
                        (kind == "notes" ? ": not a history file" : ": not a regular file")),
              std::string::npos)
        << said;
    session.type("\x04");
    EXPECT_EQ(session.finish(), 0);
  }
  EXPECT_EQ(readFile(home + "notes/tavix/history"), "someone's notes\n");
}

// Whatever is typed or pasted comes through whole: bytes that are not UTF-8,
// a long line, and a line typed when the terminal goes away, which the
// history keeps.
TEST(PromptTest, BadInputNeverLosesALine) {
  if (!kLineEditing) GTEST_SKIP() << "built without libedit";
  const std::string home = freshFolder();
  Terminal terminal(home, home);
  terminal.waitFor("tavix> ");
  terminal.type("strLeft \"a\xff\xc3(\xe6\x97(\xe6\x97\xa5\xf0\x9f\x98\x80\" -1\r");
  const std::string shown =
      terminal.waitFor("\"a\\xff\\xc3(\\xe6\\x97(\xe6\x97\xa5\xf0\x9f\x98\x80\"\ntavix> ");
  EXPECT_NE(shown.find("\xe6\x97\xa5\xf0\x9f\x98\x80\" -1"), std::string::npos) << shown;
  // U+F780 and U+F7FF bound the characters that stand in for stray bytes:
  // typed, they travel as bytes.
  terminal.type("strLeft \"\xef\x9e\x80\xef\x9f\xbf\" -1\r");
  terminal.waitFor("\n\"\xef\x9e\x80\xef\x9f\xbf\"\ntavix> ");
  terminal.type("strLength \xff\r");  // a stray byte last on the line
  terminal.waitFor("\n1\ntavix> ");
  // Nor are a surrogate's, a too large value's or an overlong encoding.
  terminal.type("strLeft \"\xed\xa0\x80\xf4\x90\x80\x80\xe0\x80\xaf\" -1\r");
  terminal.waitFor("\n\"\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80\\xe0\\x80\\xaf\"\ntavix> ");
  const std::string longText(65536, 'y');
  terminal.type("strLength " + longText + "\r");
  terminal.waitFor("\n65536\ntavix> ");
  terminal.type("strLength abcdef");
  terminal.waitFor("abcdef");
  terminal.hangUp();
  EXPECT_NE(readFile(home + "tavix/history").find("strLength\\040abcdef"), std::string::npos);
  // Without line editing the terminal driver cuts long lines; such a line is refused, not cut.
  Terminal plain(home, home, "dumb");
  plain.waitFor("tavix> ");
  plain.type("strLength " + std::string(5000, 'z') + "\r");
  EXPECT_NE(plain.waitFor("give such a line in a script").find("line 1: the terminal cuts lines"),
            std::string::npos);
  plain.waitFor("tavix> ");
  plain.type("strLength ab\x04");  // Ctrl-D in mid-line hands over what was typed so far
  plain.type("c\r");
  plain.waitFor("\n3\ntavix> ");
}

// With --color=auto, a check report is coloured on a terminal, unless NO_COLOR is set.
TEST(PromptTest, ColourAtATerminalUnlessNoColorIsSet) {
  const std::string home = freshFolder();
  std::ofstream(home + "c.tavix") << "strLength a # => 2\n";
  for (const char* noColour : {"", "NO_COLOR=1"}) {
    std::vector<std::string> args{"--check", home + "c.tavix"};
    if (noColour[0] != '\0') args.push_back(noColour);
    Terminal terminal(home, "", "xterm", args);
    terminal.waitFor("1 of 1 cases differ");
    EXPECT_EQ(terminal.raw().find("\x1b[31m1\x1b[0m") != std::string::npos, noColour[0] == '\0');
    EXPECT_EQ(terminal.finish(), 1);
  }
}

// Short of memory at start-up, at a terminal, the console greets or says
// why it cannot start (out of memory, a module it cannot load) and ends
// with 2; it never dies. The limits tried run from the least that lets the
// system load the console, by steps smaller than what line editing takes
// to start.
#if !defined(__SANITIZE_ADDRESS__)  // a memory limit leaves no room for the shadow memory
TEST(PromptTest, StartingShortOfMemoryEndsWithAMessage) {
#if defined(TAVIX_COVERAGE_BUILD)
  GTEST_SKIP() << "the coverage runtime needs memory at exit to write its counts";
#endif
  const std::string home = freshFolder();
  const auto start = [&home](rlim_t kib) {
    Terminal terminal(home, home, "xterm", {}, kib << 10);
    const std::string shown = terminal.shownUntil("tavix> ");
    return std::make_pair(terminal.hangUp(), shown);
  };
  rlim_t loads = 65536;  // KiB
  for (rlim_t fails = 1024; loads - fails > 16;) {
    const rlim_t middle = (fails + loads) / 2;
    (start(middle).first == 127 ? fails : loads) = middle;
  }
  for (rlim_t kib = loads; kib < loads + 3072; kib += 8) {
    const auto [status, shown] = start(kib);
    EXPECT_TRUE(status == 0 || status == 127 ||
                (status == 2 && shown.rfind("tavix-host: ", 0) == 0))
        << kib << " KiB: " << status << " " << shown;
  }
}
#endif

}  // namespace
