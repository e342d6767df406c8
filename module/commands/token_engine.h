// The one rule by which strTok and strTokArray cut a text into tokens, over
// a policy that finds the delimiters: CharSetDelimiters (character-set mode)
// or StringDelimiters (match-all mode). A policy answers next(from), the
// first delimiter that begins at or after from; walks every delimiter of the
// text in order (eachDelimiter); and says whether a token that would be
// empty counts (kKeepsEmptyTokens).
//
// The rule: a token runs from where the last delimiter ended (or the text's
// start) up to the next delimiter, which is dropped with it. After the last
// delimiter, what is left is a token when it is not empty.
//
// The laws, which the token fuzzer holds the commands to:
// - Match-all mode: joining the tokens with the delimiter string gives back
//   the text, less its final delimiter string when it ends with one.
// - Character-set mode: no token is empty and none holds a set character;
//   joined in order they are the text without its set characters.
// - strTokArray's tokens are those that strTok's calls give on the same
//   text, in order, except the empty first token strTok gives for a text
//   that begins with a set character in character-set mode.
#pragma once

#include <stddef.h>

#include "search/delimiter_set.h"
#include "search/delimiter_string.h"
#include "search/token_span.h"

// The token that begins at start (below the text's length), and where the
// text goes on after the delimiter that ends it. The token is empty when a
// delimiter begins at start.
template <class Delimiters>
TokenSpan nextToken(Delimiters& delimiters, size_t start) {
  const DelimiterSpan delimiter = delimiters.next(start);
  return TokenSpan{start, delimiter.start, delimiter.end};
}

// Calls visit(start, end) for each token of the whole text, in order.
template <class Delimiters, class Visit>
void eachToken(const Delimiters& delimiters, Visit visit) {
  size_t start = 0;
  delimiters.eachDelimiter([&](size_t delimiterStart, size_t delimiterEnd) {
    if (Delimiters::kKeepsEmptyTokens || delimiterStart > start) visit(start, delimiterStart);
    start = delimiterEnd;
  });
  if (start < delimiters.length()) visit(start, delimiters.length());
}

namespace token_engine {

template <class T>
T declared();  // only named in unevaluated expressions, never defined

template <class Delimiters, class = void>
struct CountsFaster {
  static constexpr bool value = false;
};
template <class Delimiters>
struct CountsFaster<Delimiters, decltype(void(declared<const Delimiters&>().countTokens()))> {
  static constexpr bool value = true;
};

}  // namespace token_engine

// How many tokens eachToken visits. A policy that can count them faster than
// it finds them (countTokens()) is asked; the token fuzzer holds the two to
// each other.
template <class Delimiters>
size_t countTokens(const Delimiters& delimiters) {
  if constexpr (token_engine::CountsFaster<Delimiters>::value) {
    return delimiters.countTokens();
  } else {
    size_t count = 0;
    eachToken(delimiters, [&count](size_t, size_t) { ++count; });
    return count;
  }
}

// Calls use(delimiters) with the policy that the mode chooses, for the
// length bytes of text; delims (delimsLength bytes, at least one) are the set
// or the string. What use returns is returned.
template <class Use>
auto withDelimiters(const char* delims, size_t delimsLength, bool matchAll, const char* text,
                    size_t length, Use use) {
  if (matchAll) {
    const DelimiterString string(delims, delimsLength);
    StringDelimiters delimiters(string, text, length);
    return use(delimiters);
  }
  const DelimiterSet set(delims, delimsLength);
  CharSetDelimiters delimiters(set, text, length);
  return use(delimiters);
}
