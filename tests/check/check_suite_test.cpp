// --check over a suite kept as files, as script writers and CI run it: a
// suite folder is made in a temporary directory, then the runs go over it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "host_process.h"

namespace {

// The fence forms a Markdown viewer shows as tavix blocks, each holding a
// case that fails and followed by prose that must never run.
const char kForms[] =
    "# Forms\n\n"
    "~~~tavix\nstrLength a # => 9\n~~~\nprose # => 1\n\n"
    "   ```tavix\nstrLength a # => 9\n   ```\nprose # => 1\n\n"
    "``` tavix\nstrLength a # => 9\n```\nprose # => 1\n\n"
    "```tavix title\nstrLength a # => 9\n```\nprose # => 1\n\n"
    "````tavix\nstrLength a # => 9\n````\nprose # => 1\n\n"
    "- an item\n\n  ```tavix\n  strLength a # => 9\n  ```\nprose # => 1\n\n"
    "> ```tavix\n> strLength a # => 9\n> ```\nprose # => 1\n\n"
    "```tavix\nstrLength a # => 9\n  ```\nprose # => 1\n";

// A folder's path as JUnit's class names begin: its slashes dots, the
// leading one dropped.
std::string classNameOf(std::string path) {
  for (char& c : path) c = c == '/' ? '.' : c;
  return path.substr(path.find_first_not_of('.'));
}

// Each test's suite lies in a folder of the test's own.
class CheckSuiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = privateFolder() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    suite = root + "suite";
    mkdir(root.c_str(), 0700);
    mkdir(suite.c_str(), 0700);
    mkdir((suite + "/b").c_str(), 0700);
    put("suite/a.tavix", "strLength abc # => 3\nstrLength ab # => 2\n");
    put("suite/b/c.tavix", "strLength abc # => 3\nstrLength ab # => 3\n");
    put("suite/b/forms.md", kForms);
    put("suite/b/notes.txt", "not a script\n");
  }
  std::string put(const std::string& name, const std::string& text) {
    std::ofstream(root + name, std::ios::binary) << text;
    return root + name;
  }
  std::string root;
  std::string suite;
};

TEST_F(CheckSuiteTest, ManyFilesOneTotalAndTheWorstStatus) {
  const HostRun run = runHost({"--check", suite});
  EXPECT_EQ(run.status, 1);
  std::string expected =
      suite + "/a.tavix: 2 cases as expected\n" + suite +
      "/b/c.tavix:2: strLength ab\n  expected: 3\n  actual:   2\n            ^\n" + suite +
      "/b/c.tavix: 1 of 2 cases differ\n";
  for (int line : {4, 9, 14, 19, 24, 31, 36, 41}) {
    expected += suite + "/b/forms.md:" + std::to_string(line) +
                ": strLength a\n  expected: 9\n  actual:   1\n            ^\n";
  }
  expected += suite + "/b/forms.md: 8 of 8 cases differ\n3 files, 12 cases, 9 differ\n";
  EXPECT_EQ(run.out, expected);
  HostStart inSuite;
  inSuite.folder = suite;
  EXPECT_EQ(runHost({"--check", "b/"}, inSuite).out.substr(0, 10), "b/c.tavix:");
  EXPECT_EQ(runHost({"--check", suite + "/a.tavix", suite + "/a.tavix"}).all(),
            "0|" + suite + "/a.tavix: 2 cases as expected\n" + suite +
                "/a.tavix: 2 cases as expected\n2 files, 4 cases, 0 differ\n|");
  // A file that holds no case fails the run; one that cannot be read stops
  // only itself, with one message, and the run ends with 2. A pipe found in
  // a folder is never opened: nothing may be writing it.
  put("suite/empty.tavix", "# nothing here\n");
  mkfifo((suite + "/b/pipe.tavix").c_str(), 0600);
  const HostRun worst = runHost({"--check", suite});
  EXPECT_EQ(worst.status, 2);
  EXPECT_NE(worst.out.find("/b/forms.md: 8 of 8 cases differ\n" + suite +
                           "/empty.tavix: no cases found\n"),
            std::string::npos);
  EXPECT_NE(worst.out.find("5 files, 12 cases, 9 differ, 1 without cases, 1 unreadable\n"),
            std::string::npos);
  EXPECT_EQ(worst.err, "tavix-host: cannot read " + suite + "/b/pipe.tavix: not a regular file\n");
  // A folder below that cannot be read, here for its path's length, is said
  // and fails the run; the scripts beside it still run.
  mkdir((suite + "/deep").c_str(), 0700);
  for (int i = 0, folder = open((suite + "/deep").c_str(), O_RDONLY); i < 20; ++i) {
    const std::string name(250, 'd');
    mkdirat(folder, name.c_str(), 0700);
    const int inner = openat(folder, name.c_str(), O_RDONLY);
    close(folder);
    folder = inner;
  }
  const HostRun tooDeep = runHost({"--check", suite});
  EXPECT_EQ(tooDeep.status, 2);
  EXPECT_NE(tooDeep.err.find("tavix-host: cannot read " + suite + "/deep/ddd"), std::string::npos);
  EXPECT_NE(tooDeep.err.find(": File name too long\n"), std::string::npos);
  EXPECT_NE(tooDeep.out.find("/a.tavix: 2 cases as expected\n"), std::string::npos);
  mkdir((root + "bare").c_str(), 0700);
  EXPECT_EQ(runHost({"--check", root + "bare"}).all(),
            "1|" + root + "bare: no scripts found\n0 files, 0 cases, 0 differ, 1 without cases\n|");
}

// --update rewrites the notes of the cases that differ and nothing else:
// line ends, the column where a note begins, blanks after it, notes outside
// tavix blocks. Lines that cannot become cases are left alone and said so.
TEST_F(CheckSuiteTest, UpdateRewritesOnlyTheNotes) {
  const std::string before =
      "strLength abc   # =>  2   \r\n"
      "strLength ab # => 2\r\n"
      "strLength abcd #=>\n"
      "strLength \"a # => 1\n"
      "strLength abcde\n"
      "strTok \"a b\" # => \"a\"\n"
      "strTok # => \"\"\n";
  const std::string script = put("suite/a.tavix", before);
  chmod(script.c_str(), 0640);
  symlink(script.c_str(), (root + "link.tavix").c_str());
  const std::string page = put("suite/b/forms.md", std::string(kForms) + "strLength a # => 9\n");
  const HostRun run = runHost({"--check", "--update", root + "link.tavix", page});
  EXPECT_EQ(run.status, 1);  // the line without a note is left, and still differs
  EXPECT_NE(run.out.find("link.tavix:4: strLength \"a\n  expected: 1\n  actual:   refused "
                         "\"unterminated string\"\n            ^\n  left as it is: the line's own "
                         "syntax is refused\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("link.tavix: 5 of 7 cases differ; 3 notes updated\n"), std::string::npos);
  EXPECT_NE(run.out.find("forms.md: 8 of 8 cases differ; 8 notes updated\n"), std::string::npos);
  EXPECT_NE(run.out.find("2 files, 15 cases, 13 differ, 11 notes updated\n"), std::string::npos);
  EXPECT_EQ(readFile(script),
            "strLength abc   # =>  3   \r\n"
            "strLength ab # => 2\r\n"
            "strLength abcd #=> 4\n"
            "strLength \"a # => 1\n"
            "strLength abcde\n"
            "strTok \"a b\" # => \"a\"\n"
            "strTok # => \"b\"\n");
  std::string forms = kForms;
  for (size_t at = 0; (at = forms.find("a # => 9", at)) != std::string::npos;) forms[at += 7] = '1';
  EXPECT_EQ(readFile(page), forms + "strLength a # => 9\n");
  struct stat status;
  EXPECT_EQ(lstat((root + "link.tavix").c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  EXPECT_EQ(stat(script.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  // A file whose notes all hold is never written, not even with the same bytes.
  struct stat unchanged;
  stat(page.c_str(), &unchanged);
  EXPECT_EQ(runHost({"--check", "--update", page}).all(), "0|" + page + ": 8 cases as expected\n|");
  EXPECT_EQ(stat(page.c_str(), &status), 0);
  EXPECT_EQ(status.st_ino, unchanged.st_ino);
  const HostRun again = runHost({"--check", script, page});
  EXPECT_NE(again.out.find("a.tavix: 2 of 7 cases differ\n"), std::string::npos);
  EXPECT_NE(again.out.find("forms.md: 8 cases as expected\n"), std::string::npos);
  // A UTF-16 file (big-endian here) stays UTF-16, its mark, line ends and pairs as they were;
  // one holding a lone surrogate is not rewritten at all.
  const std::u16string pairs = u"strLeft \"\U00010000\U0001F600\" 8 # => ";
  const std::string wide = put("suite/wide.tavix", utf16File(pairs + u"9\r\n", true));
  EXPECT_EQ(runHost({"--check", "--update", wide}).status, 0);
  EXPECT_EQ(readFile(wide), utf16File(pairs + u"\"\U00010000\U0001F600\"\r\n", true));
  // So is one ending in half a unit, here where a read block begins.
  const std::string lone = utf16File(u"# \xdc00\nstrLength a # => 9\n");
  const std::string halfUnit =
      utf16File(u"strLength a # => 9\n" + std::u16string(2028, u'#') + u"\n") + "x";
  for (const std::string& text : {lone, halfUnit}) {
    const std::string broken = put("suite/broken.tavix", text);
    const HostRun refused = runHost({"--check", "--update", broken});
    EXPECT_EQ(refused.err,
              "tavix-host: cannot update " + broken + ": it holds text that is not valid UTF-16\n");
    EXPECT_EQ(refused.out.find("note updated"), std::string::npos);
    EXPECT_EQ(readFile(broken), text);
  }
  // A UTF-8 mark stays, and the line after it is the case.
  // (Standard input closed, the new file may get descriptor 0: it is a file all the same.)
  const std::string marked = put("suite/marked.tavix", "\xEF\xBB\xBFstrLength a # => 9\n");
  HostStart noInput;
  noInput.closeIn = true;
  EXPECT_EQ(runHost({"--check", "--update", marked}, noInput).status, 0);
  EXPECT_EQ(readFile(marked), "\xEF\xBB\xBFstrLength a # => 1\n");
  // Half a byte-order mark does not make a file UTF-16, and a line longer
  // than a read block is followed by its notes all the same.
  const std::string longLine = "strLength " + std::string(70000, 'x') + " # => ";
  const std::string bytes =
      put("suite/bytes.tavix", "\xFE\xFE # => 9\n" + longLine + "1\nstrLength a # => 9\n");
  EXPECT_EQ(runHost({"--check", "--update", bytes}).status, 0);
  EXPECT_EQ(readFile(bytes), "\xFE\xFE # => refused \"unknown command \\xfe\\xfe\"\n" + longLine +
                                 "70000\nstrLength a # => 1\n");
  // The longest name the system allows is updated too; a note is said to be
  // updated only once the file is written.
  const std::string longName = put(std::string(249, 'n') + ".tavix", "strLength a # => 9\n");
  EXPECT_EQ(runHost({"--check", "--update", longName}).all(),
            "0|" + longName + ":1: strLength a\n  expected: 9\n  actual:   1\n            ^\n" +
                longName + ":1: note updated\n" + longName +
                ": 1 of 1 cases differ; 1 note updated\n|");
  EXPECT_EQ(readFile(longName), "strLength a # => 1\n");
}

// Reports for CI: JUnit XML and TAP, valid whatever bytes the outcomes hold.
TEST_F(CheckSuiteTest, ReportsHoldEveryByteValidly) {
  put("suite/a.tavix",
      "strLeft \"\\x01]]>&<\\xff\\\"\" -1 # => \"x\"\ntestPrint # => nothing\nstrLength a # => "
      "1\n");
  const std::string xml = root + "report.xml";
  const std::string tap = root + "report.tap";
  EXPECT_EQ(runHost({"--check", "--junit", xml, "--tap", tap, suite}).status, 1);
  const std::string report = readFile(xml);
  // The class is the file's path dotted; the failure's message holds both
  // outcomes on one line.
  const std::string dotted = classNameOf(suite);
  EXPECT_NE(
      report.find("<testcase classname=\"" + dotted + ".a\" name=\"" + suite +
                  "/a.tavix:1\">\n      <failure message=\"expected: &quot;x&quot;; actual: "
                  "&quot;\\x01]]&gt;&amp;&lt;\\xff\\&quot;&quot;\">case: strLeft "
                  "&quot;\\x01]]&gt;&amp;&lt;\\xff\\&quot;&quot; -1\nexpected: &quot;x&quot;\n"
                  "actual: &quot;\\x01]]&gt;&amp;&lt;\\xff\\&quot;&quot;</failure>"),
      std::string::npos)
      << report;
  EXPECT_EQ(
      system(("python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' " + xml)
                 .c_str()),
      0);
  EXPECT_NE(
      report.find(
          "<testsuites name=\"tavix-host --check\" tests=\"13\" failures=\"11\" errors=\"0\">"),
      std::string::npos);
  const std::string listed = readFile(tap);
  EXPECT_EQ(listed.substr(0, 15), "TAP version 13\n");
  EXPECT_NE(listed.find("not ok 1 - " + suite + "/a.tavix:1 strLeft"), std::string::npos);
  EXPECT_NE(listed.find("ok 3 - " + suite + "/a.tavix:3 strLength a\n"), std::string::npos);
  EXPECT_EQ(listed.substr(listed.size() - 6), "1..13\n");
  put("suite/empty.tavix", "# no case\n");
  EXPECT_EQ(runHost({"--check", "--junit", xml, suite + "/empty.tavix"}).status, 1);
  // A file without cases is a failing test in the totals too.
  EXPECT_EQ(readFile(xml),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"tavix-host --check\" "
            "tests=\"1\" failures=\"1\" errors=\"0\">\n  <testsuite name=\"" +
                suite +
                "/empty.tavix\" tests=\"1\" failures=\"1\" errors=\"0\">\n    <testcase "
                "classname=\"" +
                classNameOf(suite) + ".empty\" name=\"" + suite +
                "/empty.tavix\">\n      <failure message=\"no cases found\"/>\n    </testcase>\n  "
                "</testsuite>\n</testsuites>\n");
  // Lines from -e get both reports as well.
  EXPECT_EQ(runHost({"--check", "--junit", xml, "--tap", tap, "-e", "strLength a # => 'x'"}).status,
            1);
  EXPECT_NE(readFile(xml).find("failures=\"1\""), std::string::npos);
  EXPECT_NE(readFile(tap).find("not ok 1 - -e:1 strLength a\n  ---\n  expected: '''x'''\n"),
            std::string::npos);
  // A report that cannot be written stops the run before anything runs.
  EXPECT_EQ(runHost({"--check", "--junit", root + "none/r.xml", suite}).all(),
            "2||tavix-host: cannot write " + root + "none/r.xml: No such file or directory\n");
}

// A report never takes a script's place, whatever the shell expanded: a
// path that names a script being checked, or any existing script, or the
// other report, stops the run before anything is written.
TEST_F(CheckSuiteTest, ReportPathsNeverOverwriteScripts) {
  const std::string a = suite + "/a.tavix";
  const std::string c = suite + "/b/c.tavix";
  const std::string scripts = readFile(a) + readFile(c);
  const std::string overwrite =
      ": it is a script (*.tavix, *.md), which the report would overwrite\n";
  EXPECT_EQ(runHost({"--check", "--junit", a, c}).all(),
            "2||tavix-host: --junit cannot write to " + a + overwrite);
  EXPECT_EQ(runHost({"--check", "--junit", a, a}).all(),
            "2||tavix-host: --junit cannot write to " + a + ": it is a script being checked\n");
  EXPECT_EQ(runHost({"--check", "--tap", c, suite}).all(),
            "2||tavix-host: --tap cannot write to " + c + overwrite);
  const std::string page = put("notes.md", "# someone's notes\n");
  EXPECT_EQ(runHost({"--check", "--tap", page, a}).status, 2);
  EXPECT_EQ(readFile(a) + readFile(c), scripts);
  EXPECT_EQ(readFile(page), "# someone's notes\n");
  EXPECT_EQ(runHost({"--check", "--junit", root + "r.xml", "--tap", suite + "/../r.xml", a}).all(),
            "2||tavix-host: --junit cannot write to " + root + "r.xml: --tap names it too\n");
  EXPECT_FALSE(std::ifstream(root + "r.xml").good());
}

// Reports show a case as its line reads, without a CRLF file's \r, and are
// whole or absent: a run that stops leaves the earlier report, not half a new one.
TEST_F(CheckSuiteTest, ReportsShowLinesWithoutTheirCarriageReturn) {
  const std::string script = put("suite/crlf.tavix", "strLength ab # => 3\r\n");
  const std::string xml = root + "r.xml";
  const std::string tap = root + "r.tap";
  const HostRun run = runHost({"--check", "--junit", xml, "--tap", tap, script});
  EXPECT_EQ(run.out.substr(0, script.size() + 19), script + ":1: strLength ab\n  ");
  EXPECT_NE(readFile(tap).find("crlf.tavix:1 strLength ab\n"), std::string::npos);
  EXPECT_NE(readFile(xml).find("case: strLength ab\n"), std::string::npos);
  EXPECT_EQ((readFile(xml) + readFile(tap)).find('\r'), std::string::npos);
  // Stopped by a signal while it waits on a pipe nobody writes, the run
  // leaves the last report as it was.
  const std::string pipe = root + "cases.pipe";
  mkfifo(pipe.c_str(), 0600);
  HostStart stopped;
  stopped.seconds = 1;
  const std::string before = readFile(xml);
  EXPECT_EQ(runHost({"--check", "--junit", xml, script, pipe}, stopped).status, -1);
  EXPECT_EQ(readFile(xml), before);
  // A report that cannot be put in place at the end fails the run: here a
  // folder took its name while the cases came through the pipe.
  const std::string taken = root + "taken.xml";
  std::thread writer([&] {
    std::ofstream cases(pipe);  // opens once the run has made its reports ready
    mkdir(taken.c_str(), 0700);
    cases << "strLength a # => 1\n";
  });
  const HostRun failed = runHost({"--check", "--junit", taken, pipe});
  writer.join();
  EXPECT_EQ(failed.status, 2);
  EXPECT_EQ(failed.err, "tavix-host: cannot write " + taken + ": Is a directory\n");
  // Neither run leaves the temporary file its report was written to.
  EXPECT_NE(system(("ls -a " + root + " | grep -q '^\\.tavix-'").c_str()), 0);
}

TEST_F(CheckSuiteTest, ColourOnlyWhenAsked) {
  const std::string colour = runHost({"--check", "--color=always", suite + "/b/c.tavix"}).out;
  EXPECT_EQ(colour.substr(0, 4), "\x1b[1m");
  EXPECT_NE(colour.find("  actual:   \x1b[31m2\x1b[0m\n            \x1b[1;31m^\x1b[0m\n"),
            std::string::npos);
  EXPECT_EQ(runHost({"--check", "--color=auto", suite}).out.find('\x1b'), std::string::npos);
}

}  // namespace
