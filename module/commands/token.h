// strTok ["string"] [-delims set] [-matchAll]: one token per call. A call with
// a string makes it the remainder and takes its first token; a call without
// one goes on from what is left. Once the remainder is used up, calls return
// the empty string. The remainder belongs to this one command object.
#pragma once

#include <stddef.h>

#include "frame/command_frame.h"
#include "hstring.h"

class StrTokCmd : public CommandFrame<StrTokCmd> {
 public:
  static const CommandDescription kDescription;
  CommandRun run;

 private:
  // The remainder is m_remainder from m_remainderStart on; keeping the start
  // instead of cutting the string makes a whole walk linear in the text.
  HString m_remainder{""};
  size_t m_remainderStart = 0;
};
