#include "token_array.h"

#include <string.h>

#include "command.h"
#include "token_copy.h"
#include "token_scan.h"

namespace {

// Character-set mode: runs of delimiters anywhere separate once, so no token
// is empty and none holds a delimiter character.
template <class Visit>
void eachCharSetToken(const char* text, size_t length, const DelimiterSet& set, Visit visit) {
  for (size_t start = 0; start < length;) {
    const TokenSpan span = charSetToken(text, start, length, set);
    if (span.end > span.start) visit(span);
    start = span.next;
  }
}

// Match-all mode: every occurrence ends one token, empty ones included;
// nothing follows an occurrence that ends the text.
template <class Visit>
void eachMatchAllToken(const char* text, size_t length, const DelimiterString& string,
                       Visit visit) {
  size_t start = 0;
  for (TokenSpan span; (span = matchAllToken(text, start, length, string)).end < length;
       start = span.next) {
    visit(span);
  }
  if (start < length) visit(TokenSpan{start, length, length});
}

// Counts the tokens first, without allocating, then makes the array value
// once and hands each token to it: the module asks the host for nothing
// else, so a split is linear however the host's arrays grow.
template <class EachToken>
bool storeTokens(const char* text, EachToken eachToken, Variable& result) {
  int count = 0;
  eachToken([&count](const TokenSpan&) { ++count; });
  if (count == 0) {
    Command::logWarning("Couldn't find any string tokens");
    return true;
  }
  Variable tokens(Variable::TypeStringArray, count);
  TokenCopy copy;
  int index = 0;
  eachToken([&](const TokenSpan& span) {
    tokens.setValue(copy.of(text + span.start, span.end - span.start), index++);
  });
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
    return storeTokens(
        text, [&](auto visit) { eachMatchAllToken(text, length, string, visit); }, result);
  }
  const DelimiterSet set(tokenOptions.delims, tokenOptions.delimsLength);
  return storeTokens(
      text, [&](auto visit) { eachCharSetToken(text, length, set, visit); }, result);
}
