/*
 * Marks each option at its index, with later values overwriting earlier ones; indexes outside 0 to
 * kMost - 1 are skipped.
 */
#include "extras/given_options.h"

GivenOptions::GivenOptions(const TArray<CommandOption>& options) {
  for (int i = 0; i < options.count(); ++i) {
    const int index = options[i].getIndex();
    if (index < 0 || index >= kMost) continue;
    m_given[index] = true;
    m_values[index] = options[i].getValue().getStringValue(-1);
  }
}
