#include "host/json_renderer.h"

#include "log_sink.h"
#include "text/text_escape.h"
#include "text/value_text.h"

namespace {

class JsonRenderer final : public Renderer {
 public:
  explicit JsonRenderer(BufferedWriter& out) : m_out(out) {}
  bool show(const ShownLine& line, const LineOutcome& outcome) override;

 private:
  BufferedWriter& m_out;
};

bool JsonRenderer::show(const ShownLine& line, const LineOutcome& outcome) {
  m_out << "{\"line\": " << line.number << ", \"command\": ";
  writeText(m_out, outcome.command, Escaping::Json);
  m_out << ", \"ran\": " << boolText(outcome.ran())
        << ", \"ok\": " << boolText(outcome.status == LineStatus::Succeeded)
        << ", \"type\": " << static_cast<int>(outcome.result.getType()) << ", \"value\": ";
  if (outcome.result.getType() == Variable::TypeNone) m_out << "null";
  writeValue(m_out, outcome.result, Escaping::Json);
  m_out << ", \"log\": [";
  for (int i = 0; i < outcome.log.count(); ++i) {
    m_out << (i == 0 ? "" : ", ") << "{\"level\": \"" << logLevelName(outcome.log[i].level)
          << "\", \"message\": ";
    writeText(m_out, outcome.log[i].message, Escaping::Json);
    m_out << '}';
  }
  m_out << ']';
  if (outcome.stopped()) {
    m_out << ", \"error\": ";
    writeText(m_out, outcome.why(), Escaping::Json);
  }
  if (!outcome.detail.IsEmpty()) {
    m_out << ", \"detail\": ";
    writeText(m_out, outcome.detail, Escaping::Json);
  }
  m_out << "}\n";
  return outcome.status == LineStatus::Succeeded;
}

}  // namespace

Owned<Renderer> jsonRenderer(BufferedWriter& out) {
  return Owned<Renderer>(new JsonRenderer(out));
}
