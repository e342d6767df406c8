/*
 * Follows a Markdown document line by line under CommonMark's block rules. It goes only far enough
 * to find the lines inside a fenced code block whose info word is tavix, and where the script text
 * starts on each one. scriptStart() takes one line per call in three passes. continueOpenBlocks
 * matches the line against the open containers (quotes and list items) and the open leaf.
 * openNewBlocks starts containers or a leaf from what is left. closeAndPlace closes what did not
 * continue and returns the script's byte offset or -1. The container stack, the open leaf with its
 * fence or HTML kind, and m_blankStops carry over between calls, so lines must be given in order.
 */
#include "script/markdown_blocks.h"

#include <string.h>

namespace {

// Tabs stop every 4 columns, and 4 columns of indent make indented code.
constexpr int kTabStop = 4;
constexpr int kCodeIndent = 4;

bool isSpaceOrTab(int c) {
  return c == ' ' || c == '\t';
}

bool isLetter(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(int c) {
  return c >= '0' && c <= '9';
}

// Handles ASCII only. A byte from 0x80 up, or -1 past the end, never becomes a lowercase letter,
// so it matches none of the names.
char lower(int c) {
  return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

// The names that begin an HTML block that runs to a blank line.
const char* const kBlockTagNames[] = {
    "address",  "article",  "aside",    "base",       "basefont", "blockquote", "body",   "caption",
    "center",   "col",      "colgroup", "dd",         "details",  "dialog",     "dir",    "div",
    "dl",       "dt",       "fieldset", "figcaption", "figure",   "footer",     "form",   "frame",
    "frameset", "h1",       "h2",       "h3",         "h4",       "h5",         "h6",     "head",
    "header",   "hr",       "html",     "iframe",     "legend",   "li",         "link",   "main",
    "menu",     "menuitem", "nav",      "noframes",   "ol",       "optgroup",   "option", "p",
    "param",    "section",  "source",   "summary",    "table",    "tbody",      "td",     "tfoot",
    "th",       "thead",    "title",    "tr",         "track",    "ul"};

// The names whose HTML block runs to their closing tag.
const char* const kRawTagNames[] = {"script", "pre", "style", "textarea"};

}  // namespace

// One line as the block parser walks it: where it stands in bytes and in
// columns (a tab reaches the next multiple of 4), and the first byte that is
// not a blank from there.
struct MarkdownBlocks::Line {
  const char* text;
  size_t length;
  // offset counts bytes and column counts display columns; advance moves them together.
  size_t offset = 0;
  int column = 0;
  bool partialTab = false;  // the tab at offset is partly taken by a container's prefix
  // Cached: findFirstNonspace rescans only when offset has reached or passed it.
  size_t firstNonspace = 0;
  int firstNonspaceColumn = 0;
  int indent = 0;
  bool blank = false;
  // For '*', '-' and '_': where the line's last run of that mark and blanks
  // begins. A thematic break of the mark starts there or later, so each
  // nested list item asks in constant time, not by reading to the line's end.
  size_t breakTail[3] = {0, 0, 0};

  Line(const char* bytes, size_t count) : text(bytes), length(count) {
    const char marks[] = {'*', '-', '_'};
    for (int i = 0; i < 3; ++i) {
      // Example for '-' on "- a - -": the walk from the end skips '-', ' ', '-', ' ' and stops at
      // 'a', so breakTail is 3, and a '-' at 0 cannot start a break.
      size_t tail = length;
      while (tail > 0 && (text[tail - 1] == marks[i] || isSpaceOrTab(text[tail - 1]))) --tail;
      breakTail[i] = tail;
    }
  }

  // The byte at pos, or -1 past the end of the line.
  int peek(size_t pos) const { return pos < length ? static_cast<unsigned char>(text[pos]) : -1; }

  void findFirstNonspace() {
    // When the cached position is still ahead of offset, the earlier scan stands and only indent
    // is recomputed from the current column.
    if (firstNonspace <= offset) {
      firstNonspace = offset;
      firstNonspaceColumn = column;
      // toTab is the number of columns left to the next stop. Example: at column 6, toTab is 2; a
      // space leaves 1, and a tab then adds 1 to reach column 8.
      int toTab = kTabStop - column % kTabStop;
      for (;; ++firstNonspace) {
        const int c = peek(firstNonspace);
        if (c == ' ') {
          ++firstNonspaceColumn;
          toTab = toTab == 1 ? kTabStop : toTab - 1;
        } else if (c == '\t') {
          firstNonspaceColumn += toTab;
          toTab = kTabStop;
        } else {
          break;
        }
      }
    }
    indent = firstNonspaceColumn - column;
    blank = peek(firstNonspace) < 0;
  }

  // Moves count bytes on, or, when columns is set, count columns (a tab may
  // then be taken in part).
  void advance(int count, bool columns) {
    // Stops at the line's end even if count is not used up.
    while (count > 0 && offset < length) {
      if (text[offset] == '\t') {
        const int toTab = kTabStop - column % kTabStop;
        // In column mode, a tab wider than count is only partly taken: column moves, offset stays
        // on the tab, and partialTab records this. Example: at column 1 the tab spans 3 columns.
        // advance(2, true) reaches column 3 with offset still on the tab, and advance(1, true)
        // then moves past it.
        if (columns) {
          partialTab = toTab > count;
          const int step = toTab < count ? toTab : count;
          column += step;
          offset += partialTab ? 0 : 1;
          count -= step;
        } else {
          partialTab = false;
          column += toTab;
          offset += 1;
          count -= 1;
        }
      } else {
        partialTab = false;
        ++offset;
        ++column;
        --count;
      }
    }
  }

  // pos must not lie behind offset; the distance is taken as a byte count.
  void advanceTo(size_t pos) { advance(static_cast<int>(pos - offset), false); }
  void advanceToEnd() { advanceTo(length); }

  // Whether the bytes at pos begin with text, letters compared without case.
  bool startsWith(size_t pos, const char* word) const {
    for (; *word != '\0'; ++word, ++pos) {
      // Past the end, peek gives -1, which never equals a letter, so a word that runs past the
      // line's end fails.
      if (lower(peek(pos)) != *word) return false;
    }
    return true;
  }
  // Whether text occurs from pos on, letters compared without case.
  bool holds(size_t pos, const char* word) const {
    for (; pos < length; ++pos) {
      // Tries every start from pos on.
      if (startsWith(pos, word)) return true;
    }
    return false;
  }
  // Whether only blanks follow pos.
  bool blankFrom(size_t pos) const {
    while (isSpaceOrTab(peek(pos))) ++pos;
    return peek(pos) < 0;
  }
  // The length of the run of c at pos.
  size_t runOf(size_t pos, int c) const {
    size_t run = 0;
    while (peek(pos + run) == c) ++run;
    return run;
  }
};

namespace {

using Line = MarkdownBlocks::Line;

bool isAtxHeading(const Line& line, size_t pos) {
  // One to six '#' followed by a blank or the line's end. "#5" and "#######" are not headings.
  const size_t marks = line.runOf(pos, '#');
  return marks >= 1 && marks <= 6 &&
         (line.peek(pos + marks) < 0 || isSpaceOrTab(line.peek(pos + marks)));
}

// "===" or "---", blanks after: a paragraph's underline.
bool isSetextUnderline(const Line& line, size_t pos) {
  const int c = line.peek(pos);
  // A run of one mark of any length, then only blanks.
  return (c == '=' || c == '-') && line.blankFrom(pos + line.runOf(pos, c));
}

bool isThematicBreak(const Line& line, size_t pos) {
  const int c = line.peek(pos);
  const int mark = c == '*' ? 0 : c == '-' ? 1 : c == '_' ? 2 : -1;
  // A mark before breakTail has something other than the mark and blanks after it, so it cannot
  // begin a break.
  if (mark < 0 || pos < line.breakTail[mark]) return false;
  // Only the mark and blanks follow: three marks make the break. Blanks
  // between them are few, or the line would have stopped nesting before.
  int count = 0;
  // Stops at the third mark; breakTail already shows the rest of the line holds only the mark and
  // blanks.
  for (; pos < line.length && count < 3; ++pos) count += line.peek(pos) == c;
  return count >= 3;
}

// The length of a tag name at pos, or 0.
size_t tagNameLength(const Line& line, size_t pos) {
  // Starts with a letter, then letters, digits and '-'.
  if (!isLetter(line.peek(pos))) return 0;
  size_t end = pos + 1;
  while (isLetter(line.peek(end)) || isDigit(line.peek(end)) || line.peek(end) == '-') ++end;
  return end - pos;
}

bool isSpaceChar(int c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

// A whole open or closing tag at pos, just after its '<', and nothing but
// blanks after it.
bool isCompleteTag(const Line& line, size_t pos) {
  const bool closing = line.peek(pos) == '/';
  if (closing) ++pos;
  const size_t name = tagNameLength(line, pos);
  if (name == 0) return false;
  pos += name;
  if (!closing) {
    for (;;) {  // attributes, each after at least one blank
      size_t at = pos;
      while (isSpaceChar(line.peek(at))) ++at;
      const int first = line.peek(at);
      // An attribute needs at least one blank before it and starts with a letter, '_' or ':'.
      // Anything else ends the attributes, and the tag's close is checked after.
      if (at == pos || !(isLetter(first) || first == '_' || first == ':')) break;
      ++at;
      for (int c = line.peek(at);
           isLetter(c) || isDigit(c) || c == '_' || c == '.' || c == ':' || c == '-';
           c = line.peek(++at)) {
      }
      size_t value = at;
      while (isSpaceChar(line.peek(value))) ++value;
      // The value is optional. A quoted value runs to its matching quote with no NUL inside. An
      // unquoted value is at least one byte with no blanks, quotes, '=', '<', '>' or '`'.
      if (line.peek(value) == '=') {
        ++value;
        while (isSpaceChar(line.peek(value))) ++value;
        const int quote = line.peek(value);
        if (quote == '"' || quote == '\'') {
          ++value;
          while (line.peek(value) >= 0 && line.peek(value) != quote && line.peek(value) != 0)
            ++value;
          if (line.peek(value) != quote) return false;
          at = value + 1;
        } else {
          const size_t start = value;
          for (int c = line.peek(value); c > 0 && !isSpaceChar(c) && c != '"' && c != '\'' &&
                                         c != '=' && c != '<' && c != '>' && c != '`';
               c = line.peek(++value)) {
          }
          if (value == start) return false;
          at = value;
        }
      }
      pos = at;
    }
  }
  while (isSpaceChar(line.peek(pos))) ++pos;
  // Only an open tag may end in "/>".
  if (!closing && line.peek(pos) == '/') ++pos;
  if (line.peek(pos) != '>') return false;
  return line.blankFrom(pos + 1);
}

// Which HTML block begins at pos (1 to 7, as CommonMark numbers them), or 0.
// The seventh kind cannot interrupt a paragraph.
int htmlBlockStart(const Line& line, size_t pos, bool inParagraph) {
  if (line.peek(pos) != '<') return 0;
  // Kind 1 is script, pre, style or textarea, with any case, followed by a blank, '>' or the
  // line's end.
  for (const char* name : kRawTagNames) {
    const size_t end = pos + 1 + strlen(name);
    const int after = line.peek(end);
    if (line.startsWith(pos + 1, name) && (after < 0 || isSpaceOrTab(after) || after == '>'))
      return 1;
  }
  if (line.startsWith(pos, "<!--")) return 2;
  if (line.startsWith(pos, "<?")) return 3;
  // "<![" has '[' after '!', not a letter, so CDATA passes kind 4 and reaches kind 5.
  if (line.peek(pos + 1) == '!' && isLetter(line.peek(pos + 2))) return 4;
  if (line.startsWith(pos, "<![cdata[")) return 5;
  // Kind 6 is an open or closing tag of a listed name, ended by a blank, '>', "/>" or the line's
  // end.
  const size_t nameStart = pos + (line.peek(pos + 1) == '/' ? 2 : 1);
  const size_t name = tagNameLength(line, nameStart);
  for (const char* blockName : kBlockTagNames) {
    // The length check makes the whole name count: without it, "col" would match a tag named
    // "colgroup".
    if (name != strlen(blockName) || !line.startsWith(nameStart, blockName)) continue;
    const int after = line.peek(nameStart + name);
    if (after < 0 || isSpaceOrTab(after) || after == '>' ||
        (after == '/' && line.peek(nameStart + name + 1) == '>')) {
      return 6;
    }
  }
  // Kind 7 is any other complete tag standing alone on its line.
  return !inParagraph && isCompleteTag(line, pos + 1) ? 7 : 0;
}

// Kinds 1 to 5 end on the line that holds their end mark; kind 1 ends at any of the four closing
// tags. Kinds 6 and 7 never end here and stop at a blank line in continuesLeaf instead.
bool endsHtmlBlock(const Line& line, int kind) {
  switch (kind) {
    case 1:
      return line.holds(line.firstNonspace, "</script>") ||
             line.holds(line.firstNonspace, "</pre>") ||
             line.holds(line.firstNonspace, "</style>") ||
             line.holds(line.firstNonspace, "</textarea>");
    case 2:
      return line.holds(line.firstNonspace, "-->");
    case 3:
      return line.holds(line.firstNonspace, "?>");
    case 4:
      return line.holds(line.firstNonspace, ">");
    case 5:
      return line.holds(line.firstNonspace, "]]>");
    default:
      return false;
  }
}

}  // namespace

// On true, the line's offset has moved past this container's prefix.
bool MarkdownBlocks::continues(const Container& container, Line& line) const {
  if (container.isQuote) {
    // A quote continues on a '>' indented at most 3 columns. The marker and one blank after it are
    // taken.
    if (line.indent > 3 || line.peek(line.firstNonspace) != '>') return false;
    line.advance(line.indent + 1, true);
    if (isSpaceOrTab(line.peek(line.offset))) line.advance(1, true);
    return true;
  }
  // A list item continues on a line indented at least to its content column, and that indent is
  // taken in columns.
  if (line.indent >= container.contentIndent) {
    line.advance(container.contentIndent, true);
    return true;
  }
  // A blank line keeps a list item only after the item has content, so an item that began empty
  // ends at a blank.
  if (line.blank && container.hasContent) {
    line.advanceTo(line.firstNonspace);
    return true;
  }
  return false;
}

bool MarkdownBlocks::continuesLeaf(Line& line) {
  switch (m_leaf) {
    case Leaf::FencedCode:
      return true;  // the closing fence is looked for by the caller
    case Leaf::IndentedCode:
      if (line.indent >= kCodeIndent) {
        line.advance(kCodeIndent, true);
        return true;
      }
      if (line.blank) {
        line.advanceTo(line.firstNonspace);
        return true;
      }
      return false;
    case Leaf::Html:
      // HTML kinds 1 to 5 take blank lines too and run to their end mark; kinds 6 and 7 end at a
      // blank line.
      return m_htmlKind <= 5 || !line.blank;
    case Leaf::Paragraph:
      return !line.blank;
    case Leaf::None:
    case Leaf::Closed:
      break;
  }
  return false;
}

// Drops the container at depth and every deeper one, ends the leaf, and drops the blank stops at
// or beyond depth. This keeps m_blankStops sorted and inside the stack.
void MarkdownBlocks::closeFrom(int depth) {
  m_leaf = Leaf::None;
  if (depth < m_containers.count()) m_containers.removeAt(depth, m_containers.count() - depth);
  int stops = m_blankStops.count();
  while (stops > 0 && m_blankStops[stops - 1] >= depth) --stops;
  if (stops < m_blankStops.count()) m_blankStops.removeAt(stops, m_blankStops.count() - stops);
}

void MarkdownBlocks::open(const Container& container) {
  // Each quote, and each list item that has no content yet, is a stop that a blank line cannot
  // carry past.
  if (container.isQuote || !container.hasContent) m_blankStops.add(m_containers.count());
  m_containers.add(container);
}

// depth is how many containers the content sits in; 0 is the document itself.
void MarkdownBlocks::markContent(int depth) {
  if (depth == 0) return;
  Container& innermost = m_containers[depth - 1];
  innermost.hasContent = true;
  const int stops = m_blankStops.count();
  // Once an item has content, its own stop goes if it is the last one. Stops at lower depths
  // belong to outer containers and stay.
  if (!innermost.isQuote && stops > 0 && m_blankStops[stops - 1] == depth - 1) {
    m_blankStops.removeAt(stops - 1, 1);
  }
}

// Binary search over the sorted stops for the first at or after from; with none, every open
// container carries over. Example: stops {1, 3} and from 2 give low 1, so the result is 3.
int MarkdownBlocks::firstBlankStop(int from) const {
  int low = 0;
  int high = m_blankStops.count();
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (m_blankStops[middle] < from) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low < m_blankStops.count() ? m_blankStops[low] : m_containers.count();
}

bool MarkdownBlocks::startsFence(Line& line) {
  const size_t pos = line.firstNonspace;
  const int c = line.peek(pos);
  if (c != '`' && c != '~') return false;
  // A fence needs three or more backticks or tildes. A backtick fence may have no other backtick
  // after its run.
  const size_t run = line.runOf(pos, c);
  if (run < 3) return false;
  size_t info = pos + run;
  if (c == '`' && memchr(line.text + info, '`', line.length - info) != nullptr) return false;
  while (isSpaceOrTab(line.peek(info))) ++info;
  size_t word = info;
  while (word < line.length && !isSpaceOrTab(line.peek(word))) ++word;
  // A closing fence must use this character and be at least this long. Lines inside lose up to
  // this indent in blanks.
  m_fenceChar = static_cast<char>(c);
  m_fenceLength = static_cast<int>(run);
  m_fenceIndent = static_cast<int>(pos - line.offset);
  // The info word must be exactly "tavix", with its case: "Tavix" and "tavix-x" are not scripts.
  m_fenceIsScript = word - info == 5 && memcmp(line.text + info, "tavix", 5) == 0;
  return true;
}

bool MarkdownBlocks::startsListItem(Line& line, bool interruptsParagraph, int depth) {
  const size_t start = line.firstNonspace;
  size_t pos = start;
  const int c = line.peek(pos);
  if (c == '*' || c == '-' || c == '+') {
    ++pos;
  } else if (isDigit(c)) {
    long number = 0;
    int digits = 0;
    // At most 9 digits are read. With a tenth, the next byte is not '.' or ')', so the line is no
    // list item.
    do {
      number = number * 10 + (line.peek(pos) - '0');
      ++pos;
      ++digits;
    } while (digits < 9 && isDigit(line.peek(pos)));
    // To interrupt a paragraph, an ordered item must start at 1, and no item may be empty.
    if (interruptsParagraph && number != 1) return false;
    if (line.peek(pos) != '.' && line.peek(pos) != ')') return false;
    ++pos;
  } else {
    return false;
  }
  const int after = line.peek(pos);
  if (after >= 0 && !isSpaceChar(after)) return false;
  if (interruptsParagraph && line.blankFrom(pos)) return false;
  const int markerOffset = line.indent;
  const int markerWidth = static_cast<int>(pos - start);
  line.advanceTo(pos);
  const Line atMarker = line;
  // Blanks after the marker are taken in columns, up to just past 5.
  while (line.column - atMarker.column <= 5 && isSpaceOrTab(line.peek(line.offset)))
    line.advance(1, true);
  const int spaces = line.column - atMarker.column;
  int padding = markerWidth + spaces;
  // With 5 or more columns of blanks (indented code inside the item), no blanks, or nothing after
  // the marker, the content sits one column past the marker. Example: "-" followed by 6 spaces and
  // "x" gives padding 2.
  if (spaces >= 5 || spaces < 1 || line.peek(line.offset) < 0) {
    padding = markerWidth + 1;
    line.offset = atMarker.offset;
    line.column = atMarker.column;
    line.partialTab = atMarker.partialTab;
    if (spaces > 0) line.advance(1, true);
  }
  closeFrom(depth);
  markContent(depth);
  open(Container{false, markerOffset + padding, false});
  return true;
}

MarkdownBlocks::Continued MarkdownBlocks::continueOpenBlocks(Line& line) {
  Continued continued;
  while (continued.containers < m_containers.count()) {
    line.findFirstNonspace();
    if (line.blank && line.indent == 0) {
      // Nothing is left of the line: the list items with content it carries
      // over run to the next quote or empty item, found without a walk.
      continued.containers = firstBlankStop(continued.containers);
      break;
    }
    if (!continues(m_containers[continued.containers], line)) break;
    ++continued.containers;
  }
  continued.leafOpen = m_leaf != Leaf::None;
  // This is true here only when every container matched and no leaf was open; otherwise whether
  // the leaf continues decides it.
  continued.all = continued.containers == m_containers.count() && !continued.leafOpen;
  // The open leaf is examined only when every container took the line.
  if (continued.containers < m_containers.count() || !continued.leafOpen) return continued;
  line.findFirstNonspace();
  // A closing fence is indented at most 3 columns, uses the same mark at least as long as the
  // opening run, and has only blanks after it. It ends the block, and scriptStart returns -1 for
  // it.
  if (m_leaf == Leaf::FencedCode && line.indent <= 3 &&
      line.peek(line.firstNonspace) == m_fenceChar &&
      static_cast<int>(line.runOf(line.firstNonspace, m_fenceChar)) >= m_fenceLength &&
      line.blankFrom(line.firstNonspace + line.runOf(line.firstNonspace, m_fenceChar))) {
    m_leaf = Leaf::None;
    continued.closingFence = true;
    return continued;
  }
  if (m_leaf == Leaf::FencedCode) {
    // Inside a fence, each line loses up to the opening fence's indent in blanks.
    for (int i = m_fenceIndent; i > 0 && isSpaceOrTab(line.peek(line.offset)); --i) {
      line.advance(1, true);
    }
  }
  continued.leaf = continuesLeaf(line);
  continued.all = continued.leaf;
  return continued;
}

MarkdownBlocks::Opened MarkdownBlocks::openNewBlocks(Line& line, const Continued& continued) {
  Opened opened;
  opened.depth = continued.containers;
  // inParagraph means the open paragraph took this line, so anything new interrupts it.
  // lazyPossible means a paragraph is open at all and might take the line lazily.
  bool inParagraph = continued.leaf && m_leaf == Leaf::Paragraph;
  bool lazyPossible = m_leaf == Leaf::Paragraph;
  // Inside code or HTML nothing new starts; the line is the block's content.
  const bool inLiteral = continued.leaf && (m_leaf == Leaf::FencedCode ||
                                            m_leaf == Leaf::IndentedCode || m_leaf == Leaf::Html);
  // Each pass opens one container and looks again at what is left. A leaf ends the loop.
  while (!inLiteral && !opened.leaf) {
    line.findFirstNonspace();
    const bool indented = line.indent >= kCodeIndent;
    const size_t pos = line.firstNonspace;
    int htmlKind = 0;
    if (!indented && line.peek(pos) == '>') {
      line.advanceTo(pos + 1);
      if (isSpaceOrTab(line.peek(line.offset))) line.advance(1, true);
      closeFrom(opened.depth);
      markContent(opened.depth);
      open(Container{true, 0, false});
      ++opened.depth;
    } else if (!indented && isAtxHeading(line, pos)) {
      closeFrom(opened.depth);
      m_leaf = Leaf::Closed;
      opened.leaf = true;
    } else if (!indented && startsFence(line)) {
      closeFrom(opened.depth);
      m_leaf = Leaf::FencedCode;
      opened.leaf = true;
    } else if (!indented &&
               (htmlKind = htmlBlockStart(line, pos, inParagraph || lazyPossible)) != 0) {
      closeFrom(opened.depth);
      m_leaf = Leaf::Html;
      m_htmlKind = htmlKind;
      opened.leaf = true;
    } else if (!indented && inParagraph && isSetextUnderline(line, pos)) {
      m_leaf = Leaf::Closed;  // the paragraph becomes a heading, which takes no more lines
      opened.underline = true;
      return opened;
    } else if (!indented && isThematicBreak(line, pos)) {
      closeFrom(opened.depth);
      m_leaf = Leaf::Closed;
      opened.leaf = true;
    } else if (!indented && startsListItem(line, inParagraph, opened.depth)) {
      ++opened.depth;
    } else if (indented && !lazyPossible && !line.blank) {
      line.advance(kCodeIndent, true);
      closeFrom(opened.depth);
      m_leaf = Leaf::IndentedCode;
      opened.leaf = true;
    } else {
      break;
    }
    opened.any = true;
    inParagraph = false;
    lazyPossible = false;
    if (opened.leaf) markContent(opened.depth);
  }
  return opened;
}

long MarkdownBlocks::closeAndPlace(Line& line, const Continued& continued, const Opened& opened) {
  line.findFirstNonspace();
  const bool allContinued =
      continued.containers == m_containers.count() && (!continued.leafOpen || continued.leaf);
  // A non-blank line that left some container or leaf unmatched and opened nothing joins the open
  // paragraph lazily, and every container stays open.
  if (!opened.any && !allContinued && !line.blank && m_leaf == Leaf::Paragraph) {
    return -1;  // a lazy continuation of the open paragraph
  }
  if (!opened.any && continued.containers < m_containers.count()) {
    closeFrom(continued.containers);
  } else if (!opened.any && continued.leafOpen && !continued.leaf) {
    m_leaf = Leaf::None;
  }
  // A leaf opened on this line is never script text: it is the fence line, a heading or a break.
  // An HTML block may also end on its first line.
  if (opened.leaf) {
    if (m_leaf == Leaf::Html && endsHtmlBlock(line, m_htmlKind)) m_leaf = Leaf::None;
    return -1;
  }
  switch (m_leaf) {
    case Leaf::FencedCode:
      // Inside a tavix fence the script starts at offset. If a tab was only partly taken by the
      // prefixes, it starts on the byte after that tab.
      return m_fenceIsScript ? static_cast<long>(line.offset + (line.partialTab ? 1 : 0)) : -1;
    case Leaf::Html:
      if (endsHtmlBlock(line, m_htmlKind)) m_leaf = Leaf::None;
      return -1;
    case Leaf::IndentedCode:
    case Leaf::Paragraph:
      return -1;
    case Leaf::Closed:
      // A heading or break takes one line only. The leaf is freed so this line's text can start a
      // paragraph.
      m_leaf = Leaf::None;
      break;
    case Leaf::None:
      break;
  }
  if (!line.blank) {
    markContent(opened.depth);
    m_leaf = Leaf::Paragraph;
  }
  return -1;
}

long MarkdownBlocks::scriptStart(const char* text, size_t length) {
  // A CR before the line's end is dropped, so offsets are the same for CRLF and LF lines.
  if (length > 0 && text[length - 1] == '\r') --length;
  Line line(text, length);
  const Continued continued = continueOpenBlocks(line);
  // The closing fence line is never script.
  if (continued.closingFence) return -1;
  const Opened opened = openNewBlocks(line, continued);
  if (opened.underline) return -1;
  return closeAndPlace(line, continued, opened);
}

// Only the lowercase ".md" ending counts; "README.MD" does not.
bool isMarkdownName(const char* name) {
  const size_t length = strlen(name);
  return length >= 3 && strcmp(name + length - 3, ".md") == 0;
}
