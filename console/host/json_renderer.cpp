/*
 * Writes one JSON object per line run: the line number, command, whether it ran and succeeded, the
 * result type and value, the log entries with their levels, and error and detail members only when
 * they apply. A string array's elements also go out base64-encoded under value_bytes when any of
 * them is not valid UTF-8, so its exact bytes are kept beside the text.
 */
#include "host/json_renderer.h"

#include <string.h>

#include "log_sink.h"
#include "text/json_text.h"
#include "text/value_text.h"

namespace {

class JsonRenderer final : public Renderer {
 public:
  explicit JsonRenderer(BufferedWriter& out) : m_out(out) {}
  bool show(const ShownLine& line, const LineOutcome& outcome) override;

 private:
  BufferedWriter& m_out;
};

// A string value, and its exact bytes beside it when it is not UTF-8; for an
// array, all of its elements' bytes when any of them is not.
void writeJsonValue(TextOutput& out, const Variable& value) {
  // Integers are written bare, with no string quoting.
  if (value.getType() == Variable::TypeInt) {
    out << "\"value\": " << value.getIntValue(-1);
    return;
  }
  if (value.getType() == Variable::TypeString) {
    writeJsonMember(out, "value", value.getStringValue(-1));
    return;
  }
  if (value.getType() != Variable::TypeStringArray) {
    out << "\"value\": null";
    return;
  }
  bool allText = true;
  out << "\"value\": [";
  for (int i = 0; i < value.getCount(); ++i) {
    const char* element = value.getStringValue(i);
    const size_t length = strlen(element);
    out << (i == 0 ? "" : ", ");
    writeJsonString(out, element, length);
    // Every element is written first; only after the loop is it known whether the byte list is
    // needed.
    allText = allText && isValidUtf8(element, length);
  }
  out << ']';
  if (allText) return;
  out << ", \"value_bytes\": [";
  for (int i = 0; i < value.getCount(); ++i) {
    out << (i == 0 ? "" : ", ");
    writeJsonBase64(out, value.getStringValue(i), strlen(value.getStringValue(i)));
  }
  out << ']';
}

bool JsonRenderer::show(const ShownLine& line, const LineOutcome& outcome) {
  m_out << "{\"line\": " << line.number << ", ";
  writeJsonMember(m_out, "command", outcome.command);
  m_out << ", \"ran\": " << boolText(outcome.ran())
        << ", \"ok\": " << boolText(outcome.status == LineStatus::Succeeded)
        << ", \"type\": " << static_cast<int>(outcome.result.getType()) << ", ";
  writeJsonValue(m_out, outcome.result);
  m_out << ", \"log\": [";
  for (int i = 0; i < outcome.log.count(); ++i) {
    m_out << (i == 0 ? "" : ", ") << "{\"level\": \"" << logLevelName(outcome.log[i].level)
          << "\", ";
    writeJsonMember(m_out, "message", outcome.log[i].message);
    m_out << '}';
  }
  m_out << ']';
  if (outcome.stopped()) {
    m_out << ", ";
    writeJsonMember(m_out, "error", outcome.why());
  }
  if (!outcome.detail.IsEmpty()) {
    m_out << ", ";
    writeJsonMember(m_out, "detail", outcome.detail);
  }
  m_out << "}\n";
  // The return value becomes the line's pass or fail in Console::run, so any line that did not
  // succeed makes the run report failure.
  return outcome.status == LineStatus::Succeeded;
}

}  // namespace

Owned<Renderer> jsonRenderer(BufferedWriter& out) {
  // The caller receives the renderer as an Owned pointer through the base type, so JsonRenderer
  // stays hidden in this file.
  return Owned<Renderer>(new JsonRenderer(out));
}
