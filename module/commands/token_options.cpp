/*
 * Fills a TokenOptions from a run's options, starting from the default set in character-set mode.
 */
#include "token_options.h"

#include <string.h>

#include "command.h"

bool readTokenOptions(const TArray<CommandOption>& options, TokenOptions& tokenOptions) {
  tokenOptions = TokenOptions();
  for (int i = 0; i < options.count(); ++i) {
    const int declared = options[i].getIndex();  // options not declared match neither
    if (declared == kDelimsOption) {
      // A later -delims replaces an earlier one; only the last one given stands.
      tokenOptions.delims = options[i].getValue().getStringValue(-1);
      tokenOptions.delimsLength = strlen(tokenOptions.delims);
      if (tokenOptions.delimsLength == 0) {
        Command::logError("Empty string argument for -delims option");
        return false;
      }
    } else if (declared == kMatchAllOption) {
      tokenOptions.matchAll = true;
    }
  }
  return true;
}
