// The Markdown reader against the reference implementation of CommonMark,
// Debian's cmark (the library behind `cmark --to xml --sourcepos`): over
// documents made of every container and fence form, the lines the console
// runs are exactly the lines of the code blocks whose info string begins
// with "tavix", with the same text.
#include <cmark.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "script/markdown_blocks.h"

namespace {

using ScriptLines = std::map<int, std::string>;  // line number -> the script on it

// The script lines as the console reads them. A tab that a container's
// prefix takes in part stands for blanks in cmark's text and is skipped
// here; a line's carriage return is a blank to the script reader.
ScriptLines consoleReading(const std::string& document) {
  ScriptLines lines;
  MarkdownBlocks blocks;
  int number = 0;
  for (size_t start = 0; start < document.size();) {
    size_t end = document.find('\n', start);
    if (end == std::string::npos) end = document.size();
    ++number;
    const long script = blocks.scriptStart(document.data() + start, end - start);
    if (script >= 0) {
      std::string text = document.substr(start + script, end - start - script);
      if (!text.empty() && text.back() == '\r') text.pop_back();
      lines[number] = text;
    }
    start = end + 1;
  }
  return lines;
}

// Leading blanks of each line dropped, where tabs make the columns differ.
ScriptLines withoutIndent(ScriptLines lines) {
  for (auto& [number, text] : lines) text.erase(0, text.find_first_not_of(" \t"));
  return lines;
}

// The lines of the code blocks whose info string begins with "tavix", as
// the reference implementation reads the document.
ScriptLines cmarkReading(const std::string& document) {
  ScriptLines lines;
  cmark_node* root = cmark_parse_document(document.data(), document.size(), CMARK_OPT_DEFAULT);
  cmark_iter* walk = cmark_iter_new(root);
  for (cmark_event_type event; (event = cmark_iter_next(walk)) != CMARK_EVENT_DONE;) {
    cmark_node* node = cmark_iter_get_node(walk);
    if (event != CMARK_EVENT_ENTER || cmark_node_get_type(node) != CMARK_NODE_CODE_BLOCK) continue;
    const std::string info = cmark_node_get_fence_info(node);
    if (info.substr(0, info.find_first_of(" \t")) != "tavix") continue;
    int number = cmark_node_get_start_line(node);
    const std::string literal = cmark_node_get_literal(node);
    for (size_t start = 0; start < literal.size();) {
      const size_t end = literal.find('\n', start);
      lines[++number] = literal.substr(start, end - start);
      start = end + 1;
    }
  }
  cmark_iter_free(walk);
  cmark_node_free(root);
  return lines;
}

// Forms a viewer shows as prose, which must not run, that random documents
// seldom make: HTML blocks, fences broken by what follows them, tabs, and
// lines that decide whether a list goes on.
TEST(MarkdownBlocksTest, ReadsProseAsCmarkDoes) {
  const char* const texts[] = {
      "- a\n\n  ```tavix\n  x\n\n  y\n  ```\n",
      "para\n2. ```tavix\n   x\n",
      "para\n- \n```tavix\nx\n```\n",
      "# ```tavix\nx\n",
      "> > ```tavix\n> > x\n> y\n",
      ">\t```tavix\n>\tx\n>\t```\n",
      "```tavix\r\nx\r\n```\r\ny\r\n",
      // Whether a line closes a list or continues its paragraph decides
      // whether a fence indented 5 is the item's or indented code.
      "- a\n# h\n     ```tavix\n     x\n",
      "- a\n #h\n     ```tavix\n     x\n",
      "- a\n#\t\n     ```tavix\n     x\n",
      "- a\n####### h\n     ```tavix\n     x\n",
      "1234567890. ```tavix\n            x\n",
      "123456789. ```tavix\n           x\n",
      "para\n</div >\n```tavix\nx\n```\n",
      "para\n<div/>\n```tavix\nx\n```\n",
      "<b c=>\n```tavix\nx\n```\n",  // no tag: an attribute needs a value
      ">\t>~~~tavix\n> >x\n",
      "***\n10. x\n    ```tavix\n    y\n",
  };
  std::vector<std::string> documents(std::begin(texts), std::end(texts));
  // A NUL byte is a character like any other, never a blank or the end.
  const char headingNul[] = "- a\n#\0\n     ```tavix\n     x\n";
  const char markerNul[] = "1.\0\n    ```tavix\n    x\n";
  documents.emplace_back(headingNul, sizeof(headingNul) - 1);
  documents.emplace_back(markerNul, sizeof(markerNul) - 1);
  for (const std::string& text : documents) {
    SCOPED_TRACE(text);
    if (text.find('\t') != std::string::npos) {
      EXPECT_EQ(withoutIndent(consoleReading(text)), withoutIndent(cmarkReading(text)));
    } else {
      EXPECT_EQ(consoleReading(text), cmarkReading(text));
    }
  }
}

// Random documents of container prefixes and block starts, fences of every
// form among them, nested and interleaved as no hand-picked list would.
TEST(MarkdownBlocksTest, ReadsRandomDocumentsAsCmarkDoes) {
  const char* const prefixes[] = {"",    "",    "> ",  ">",    "- ",   "* ", "1. ",
                                  "2) ", "  ",  "   ", "    ", " > ",  "-",  "\t",
                                  "-\t", ">\t", " \t", "+ ",   "10. ", "1.", ">  "};
  const char* const bodies[] = {"```tavix",
                                "~~~tavix",
                                "````tavix x",
                                "```",
                                "~~~",
                                "````",
                                " ```",
                                "   ~~~",
                                "strLength a # => 1",
                                "text",
                                "",
                                "<div>",
                                "</div>",
                                "<!--",
                                "-->",
                                "***",
                                "---",
                                "===",
                                "# head",
                                "    code",
                                "```tavix`",
                                "- ```tavix",
                                "> ```tavix",
                                "<script>",
                                "</script>",
                                "<pre",
                                "<a href=\"x\">",
                                "<a href=x/>",
                                "<?",
                                "?>",
                                "<!X",
                                "<![CDATA[",
                                "]]>",
                                "1.",
                                "-",
                                "+ a",
                                "10. x",
                                "  - x",
                                "<textarea>",
                                "</TEXTAREA>",
                                "<Div",
                                "<source>",
                                "<b",
                                "</b>",
                                "<b c='d'>",
                                "<b c= 'd'>",
                                "<b c = d>",
                                "9. x",
                                "3 ```tavix",
                                "\t```tavix",
                                "  \t~~~tavix",
                                "x\t",
                                "```tavix\ty",
                                "  ",
                                "- - -",
                                "- * x",
                                "* - * -",
                                "~~~ tavix",
                                "```tavix title",
                                "```tavixx",
                                "```{tavix}",
                                "`````",
                                "``",
                                "    ```",
                                "``` x",
                                "~~~~tavix"};
  unsigned seed = 12345;
  const auto pick = [&seed](unsigned count) {
    seed = seed * 1103515245 + 12345;
    return (seed >> 16) % count;
  };
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (unsigned lines = 3 + pick(10); lines > 0; --lines) {
      for (unsigned depth = pick(7); depth > 0; --depth)
        text += prefixes[pick(sizeof(prefixes) / sizeof(*prefixes))];
      text += bodies[pick(sizeof(bodies) / sizeof(*bodies))];
      text += '\n';
    }
    SCOPED_TRACE(text);
    if (text.find('\t') != std::string::npos) {
      ASSERT_EQ(withoutIndent(consoleReading(text)), withoutIndent(cmarkReading(text)));
    } else {
      ASSERT_EQ(consoleReading(text), cmarkReading(text));
    }
  }
}

}  // namespace
