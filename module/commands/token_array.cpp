#include "token_array.h"

#include <string.h>

#include "command.h"
#include "token_copy.h"
#include "token_scan.h"

namespace {

// Character-set mode: runs of delimiters anywhere separate once, so no token
// is empty and none holds a delimiter character. The text is read 64 bytes
// at a time: in each chunk's mask of delimiters, a bit that differs from the
// one before it begins or ends a token.
template <class Visit>
void eachCharSetToken(const char* text, size_t length, const DelimiterSet& set, Visit visit) {
  bool inToken = false;
  size_t tokenStart = 0;
  for (size_t base = 0; base < length; base += 64) {
    const uint64_t delimiters = set.chunkMask(text, base, length);
    const uint64_t before = (delimiters << 1) | (inToken ? 0u : 1u);
    for (uint64_t changes = delimiters ^ before; changes != 0; changes &= changes - 1) {
      const size_t at = base + lowestBit(changes);
      if (inToken) visit(tokenStart, at);
      tokenStart = at;
      inToken = !inToken;
    }
    inToken = (delimiters >> 63) == 0;
  }
  if (inToken) visit(tokenStart, length);
}

// Match-all mode: every occurrence ends one token, empty ones included;
// nothing follows an occurrence that ends the text. A string of up to 16
// bytes is looked for 64 places at a time: each place where its first byte
// stands, after the last occurrence, is compared with the rest of it.
template <class Visit>
void eachMatchAllToken(const char* text, size_t length, const DelimiterString& string,
                       Visit visit) {
  size_t start = 0;
  if (string.isLong() || length < string.length()) {
    for (TokenSpan span; (span = matchAllToken(text, start, length, string)).end < length;
         start = span.next) {
      visit(span.start, span.end);
    }
  } else {
    const size_t places = length - string.length() + 1;  // where an occurrence can begin
    for (size_t base = 0; base < places; base += 64) {
      uint64_t candidates = string.first().chunkMask(text, base, places);
      if (places - base < 64) candidates &= (uint64_t{1} << (places - base)) - 1;
      while (candidates != 0) {
        const size_t at = base + lowestBit(candidates);
        candidates &= candidates - 1;
        // Occurrences do not overlap: the places the last one covers, in
        // this chunk or the one before, are passed over.
        if (at < start || !string.standsAt(text + at)) continue;
        visit(start, at);
        start = at + string.length();
      }
    }
  }
  if (start < length) visit(start, length);
}

// How many tokens eachCharSetToken finds: the chunks' token starts, counted.
size_t countCharSetTokens(const char* text, size_t length, const DelimiterSet& set) {
  size_t count = 0;
  uint64_t before = 1;  // the byte before the text counts as a delimiter
  for (size_t base = 0; base < length; base += 64) {
    const uint64_t delimiters = set.chunkMask(text, base, length);
    count += bitCount(~delimiters & ((delimiters << 1) | before));
    before = delimiters >> 63;
  }
  return count;
}

// Counts the tokens first, without allocating, then makes the array value
// once and hands each token to it: the module asks the host for nothing
// else, so a split is linear however the host's arrays grow.
template <class EachToken>
bool storeTokens(const char* text, size_t length, size_t count, EachToken eachToken,
                 Variable& result) {
  if (count == 0) {
    Command::logWarning("Couldn't find any string tokens");
    return true;
  }
  Variable tokens(Variable::TypeStringArray, static_cast<int>(count));
  TokenHandOver handOver(tokens);
  int index = 0;
  eachToken([&](size_t start, size_t end) {
    // The text's NUL may be read too: it lies in the string.
    handOver.add(index++, text + start, end - start, length + 1 - start);
  });
  handOver.finish();
  result = static_cast<Variable&&>(tokens);
  return true;
}

}  // namespace

const CommandDescription StrTokArrayCmd::kDescription =
    stringCommand("strTokArray", "Get HString Token Array", "\"string\"", Variable::TypeStringArray,
                  kHostSoloAnswer)
        .withOptions(kTokenOptions);

bool StrTokArrayCmd::run(const TArray<CommandOption>& options, const TArray<Variable>& args,
                         Variable& result) {
  const char* text = args[0].getStringValue(-1);
  TokenOptions tokenOptions;
  if (!readTokenOptions(options, tokenOptions)) return false;
  const size_t length = strlen(text);
  if (tokenOptions.matchAll) {
    const DelimiterString string(tokenOptions.delims, tokenOptions.delimsLength);
    size_t count = 0;
    eachMatchAllToken(text, length, string, [&count](size_t, size_t) { ++count; });
    return storeTokens(
        text, length, count, [&](auto visit) { eachMatchAllToken(text, length, string, visit); },
        result);
  }
  const DelimiterSet set(tokenOptions.delims, tokenOptions.delimsLength);
  return storeTokens(
      text, length, countCharSetTokens(text, length, set),
      [&](auto visit) { eachCharSetToken(text, length, set, visit); }, result);
}
