// The options a run was given, by declared-option index: whether each was
// given and, for one with a value, the value of its last occurrence.
// Options the command did not declare are passed over.
#pragma once

#include "command_option.h"
#include "tarray.h"

class GivenOptions {
 public:
  static constexpr int kMost = 8;  // no command declares more

  explicit GivenOptions(const TArray<CommandOption>& options);

  bool has(int index) const { return m_given[index]; }
  // The option's last value; null when it was not given.
  const char* value(int index) const { return m_values[index]; }

 private:
  bool m_given[kMost] = {};
  const char* m_values[kMost] = {};
};
