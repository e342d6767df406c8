// The console's line syntax: name [-option [value]]... [argument]...
// Words are separated by blanks. A word in double quotes is a string, with
// the escapes \" \\ \t \n \r, \xHH for a byte and \u{X...} for a character
// (one to six hex digits of a Unicode scalar value, written as UTF-8); a NUL
// byte is refused. A bracketed list of double-quoted words, ["a", "b"], is an
// array of strings. A bare word that is a decimal integer, optionally with a
// leading minus, is an integer; a bare word of a dash and a letter names an
// option; any other bare word is a string. A word that begins with # starts
// a comment that runs to the end of the line. Reading a line takes time in
// proportion to its length.
//
// A script case is a line with its expected outcome written beside it, after
// the first "# =>" that begins a word outside a quoted word; where a quoted
// word before it is malformed, after the first one from that word on.
#pragma once

#include <stddef.h>

#include "hstring.h"
#include "system/owned.h"
#include "tarray.h"

// A byte that separates words: a blank, or what is left of a line end.
bool isWordSeparator(char c);

struct ScriptWord {
  enum Kind { String, Integer, Option, Array };
  Kind kind = String;
  HString text;         // the string; an integer or an option as written, its dash included
  int number = 0;       // the value of an Integer word
  bool quoted = false;  // a String written in double quotes
  Owned<TArray<HString>> elements;  // an Array's strings
};

// A line read once: its words, or why it cannot be run, and for a script
// case its note. The note points into the line read.
struct ScriptLine {
  TArray<ScriptWord> words;  // none for a blank or comment line
  HString error;             // why the line cannot be run; empty when it can
  size_t caseLength = 0;     // the bytes that make the case, without blanks after them
  bool noted = false;
  const char* note = nullptr;  // the expected outcome, without blanks around it
  size_t noteLength = 0;
  size_t arrowEnd = 0;  // where the "=>" before the note ends, in the line

  // Nothing to run: a blank line or a comment.
  bool isEmpty() const { return words.count() == 0 && error.IsEmpty(); }
};

// Reads a line of length bytes into parsed, as a script case when cases is
// set. A NUL byte in what is run refuses the line; so does a bad quote,
// escape or integer, each with a one-line reason. Each word is decoded once,
// straight into its string.
void readScriptLine(const char* line, size_t length, bool cases, ScriptLine& parsed);
