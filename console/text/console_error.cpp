/*
 * Writes one escaped error line and returns kCannotRun, so a caller can end with return
 * reportError(...).
 */
#include "text/console_error.h"

#include "text/text_escape.h"

int reportError(TextOutput& err, const char* what, const char* name, const char* reason) {
  err << "tavix-host: ";
  writeText(err, what, Escaping::Message);
  if (name != nullptr) {
    err << ' ';
    writeText(err, name, Escaping::Message);
  }
  if (reason != nullptr) {
    err << ": ";
    writeText(err, reason, Escaping::Message);
  }
  err << '\n';
  return kCannotRun;
}
