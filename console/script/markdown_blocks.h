// Picks the script lines out of a Markdown text as CommonMark (0.30) reads
// it: the lines inside fenced code blocks whose info string begins with the
// word tavix. A fence is 3 or more backticks or tildes, indented 0 to 3
// spaces; it closes with the same character, at least as many, indented 0 to
// 3 spaces, and an unclosed block runs to the end of its container. Blocks
// count at the top level and inside list items and block quotes, nested in
// any way. Everything else is prose: indented code, HTML blocks, headings,
// paragraphs and other code blocks.
#pragma once

#include <stddef.h>

#include "tarray.h"

class MarkdownBlocks {
 public:
  // Reads the next line of the text (without its line feed): returns where
  // its script begins in it, after the prefixes of its containers and the
  // fence's indentation, or -1 when it is no script line.
  long scriptStart(const char* line, size_t length);

  struct Line;  // a line as the parser walks it

 private:
  enum class Leaf { None, Paragraph, FencedCode, IndentedCode, Html, Closed };
  // A block quote or a list item.
  struct Container {
    bool isQuote;
    int contentIndent;  // a list item's: its marker's offset and width with the blanks after
    bool hasContent;    // a list item's: whether any block began in it
  };
  // Phase 1: which open blocks the line continues, from the outermost.
  struct Continued {
    int containers = 0;         // how many of the open containers
    bool leafOpen = false;      // whether a leaf block was open
    bool leaf = false;          // whether the line continues it
    bool closingFence = false;  // the line closed the open fence
    bool all = false;           // whether it continues every open block
  };
  Continued continueOpenBlocks(Line& line);
  // Phase 2: the blocks that begin on the line, inside those it continues.
  struct Opened {
    int depth = 0;           // the containers then open around the line
    bool any = false;        // whether any block began
    bool leaf = false;       // whether a leaf block began, which takes the line
    bool underline = false;  // the line made the open paragraph a heading
  };
  Opened openNewBlocks(Line& line, const Continued& continued);
  // Phase 3: closes what the line did not continue; where its script begins, or -1.
  long closeAndPlace(Line& line, const Continued& continued, const Opened& opened);

  bool continues(const Container& container, Line& line) const;
  bool continuesLeaf(Line& line);
  bool startsFence(Line& line);
  bool startsListItem(Line& line, bool interruptsParagraph, int depth);
  void closeFrom(int depth);
  // Opens a container inside the others.
  void open(const Container& container);
  // Notes that a block began in the container at depth - 1, the innermost.
  void markContent(int depth);
  // The first container from that depth on that a line with nothing left
  // does not carry over (a quote, or a list item yet without content).
  int firstBlankStop(int from) const;

  TArray<Container> m_containers;
  TArray<int> m_blankStops;  // the depths of those containers, in order
  Leaf m_leaf = Leaf::None;  // the open leaf block, in the innermost container
  char m_fenceChar = 0;
  int m_fenceLength = 0;
  int m_fenceIndent = 0;
  bool m_fenceIsScript = false;
  int m_htmlKind = 0;  // 1 to 7, as CommonMark numbers HTML blocks
};

// Whether a file of that name is read as Markdown: its name ends in ".md".
bool isMarkdownName(const char* name);
