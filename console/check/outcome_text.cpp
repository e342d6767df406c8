#include "check/outcome_text.h"

#include "log_sink.h"
#include "text/text_escape.h"
#include "text/value_text.h"

void describeOutcome(TextOutput& out, const LineOutcome& outcome) {
  const char* separator = "";
  for (int i = 0; i < outcome.log.count(); ++i) {
    out << separator << logLevelName(outcome.log[i].level) << ' ';
    writeText(out, outcome.log[i].message, Escaping::ScriptAscii);
    separator = " ";
  }
  if (outcome.stopped()) {
    out << separator << (outcome.outOfMemory() ? "aborted " : "refused ");
    writeText(out, outcome.why(), Escaping::ScriptAscii);
    separator = " ";
  }
  if (outcome.result.getType() != Variable::TypeNone) {
    out << separator;
    writeValue(out, outcome.result, Escaping::ScriptAscii);
    separator = " ";
  }
  if (outcome.status == LineStatus::Failed) {
    out << separator << "failed";
    separator = " ";
  }
  if (*separator == '\0') out << "nothing";
}
