/*
 * Turns a line's outcome, or a note, into the one-line form used after "# =>", so both compare as
 * text.
 */
#include "check/outcome_text.h"

#include "log_sink.h"
#include "script/script_line.h"
#include "text/text_escape.h"
#include "text/value_text.h"

void describeOutcome(TextOutput& out, const LineOutcome& outcome) {
  // Separator becomes a blank after any part is written. If it is still empty at the end, nothing
  // was written, which gives "nothing".
  const char* separator = "";
  for (int i = 0; i < outcome.log.count(); ++i) {
    out << separator << logLevelName(outcome.log[i].level) << ' ';
    writeText(out, outcome.log[i].message, Escaping::Script);
    separator = " ";
  }
  if (outcome.stopped()) {
    out << separator << (outcome.outOfMemory() ? "aborted " : "refused ");
    writeText(out, outcome.why(), Escaping::Script);
    separator = " ";
  }
  if (outcome.result.getType() != Variable::TypeNone) {
    out << separator;
    writeValue(out, outcome.result);
    separator = " ";
  }
  if (outcome.status == LineStatus::Failed) {
    out << separator << "failed";
    separator = " ";
  }
  if (*separator == '\0') out << "nothing";
}

void writeNoteAsOutcome(TextOutput& out, const char* note, size_t length) {
  ScriptLine words;
  // Notes are read with the script line syntax. An unreadable note falls back to Message escaping,
  // so it can still be compared and shown.
  readScriptLine(note, length, false, words);
  if (!words.error.IsEmpty()) {
    writeText(out, note, length, Escaping::Message);
    return;
  }
  for (int i = 0; i < words.words.count(); ++i) {
    const ScriptWord& word = words.words[i];
    if (i > 0) out << ' ';
    if (word.kind == ScriptWord::Integer) {
      out << word.number;
    } else if (word.kind == ScriptWord::Array) {
      out << '[';
      for (int e = 0; e < word.elements->count(); ++e) {
        if (e > 0) out << ", ";
        writeText(out, (*word.elements)[e], Escaping::Script);
      }
      out << ']';
    } else {
      // Quoted words keep their quotes through Script escaping, while bare words are written as
      // messages show them.
      writeText(out, word.text, word.quoted ? Escaping::Script : Escaping::Message);
    }
  }
}
