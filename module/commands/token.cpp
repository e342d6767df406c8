/*
 * strTok's run keeps the remainder on the command object, takes one token from m_remainderStart
 * through the engine's nextToken, copies it with a NUL into the result and moves the start past
 * the delimiter that ended it.
 */
#include "token.h"

#include "token_copy.h"
#include "token_engine.h"
#include "token_options.h"

const CommandDescription StrTokCmd::kDescription =
    stringCommand("strTok", "Get HString Token", "\"string\"", Variable::TypeString,
                  kOptionalArguments | kHostSoloAnswer)
        .withOptions(kTokenOptions);

bool StrTokCmd::run(const TArray<CommandOption>& options, const TArray<Variable>& args,
                    Variable& result) {
  // A new string replaces the remainder before any option is read, so it
  // stands even when the options are refused.
  if (args.count() != 0) {
    m_remainder = args[0].getStringValue(-1);
    m_remainderStart = 0;
  }
  TokenOptions tokenOptions;
  if (!readTokenOptions(options, tokenOptions)) return false;
  const auto length = static_cast<size_t>(m_remainder.GetLength());
  // A used-up remainder answers the empty string and succeeds.
  if (m_remainderStart >= length) {
    result.setValue("", -1);
    return true;
  }
  const char* text = m_remainder.GetStr();
  // nextToken skips no leading delimiter, so a text beginning with a set byte gives an empty token
  // first.
  const TokenSpan span = withDelimiters(
      tokenOptions.delims, tokenOptions.delimsLength, tokenOptions.matchAll, text, length,
      [this](auto& delimiters) { return nextToken(delimiters, m_remainderStart); });
  TokenCopy copy;
  result.setValue(copy.of(text + span.start, span.end - span.start), -1);
  m_remainderStart = span.next;
  // Once used up, the next call without a string meets the empty remainder.
  if (m_remainderStart >= length) {
    m_remainder.Empty();
    m_remainderStart = 0;
  }
  return true;
}
