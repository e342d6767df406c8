/*
 * Implements the plain renderer: messages for a line go to the error writer, coloured by a palette
 * and prefixed with the source location when lines come from a file, and any result goes to the
 * output writer. The base class's beginSource sets m_source and m_fromFile, which writeLocation
 * reads. show writes messages before the result and counts a line as passed only when its status
 * is Succeeded.
 */
#include "host/plain_renderer.h"

#include "log_sink.h"
#include "text/text_escape.h"
#include "text/value_text.h"

namespace {

class PlainRenderer final : public Renderer {
 public:
  PlainRenderer(BufferedWriter& out, BufferedWriter& err, const Palette& colours)
      : m_out(out), m_err(err), m_colours(colours) {}
  bool show(const ShownLine& line, const LineOutcome& outcome) override;

 private:
  // "NAME:LINE: " for a line from a file; nothing otherwise.
  void writeLocation(int number);
  // Errors and warnings are coloured; every other level gets an empty colour.
  const char* colourOf(LogLevel level) const {
    return level == LogLevel::Error     ? m_colours.error
           : level == LogLevel::Warning ? m_colours.warning
                                        : "";
  }

  BufferedWriter& m_out;
  BufferedWriter& m_err;
  // The palette is held by value, so it does not depend on the caller's copy staying alive.
  Palette m_colours;
};

void PlainRenderer::writeLocation(int number) {
  // Lines typed or piped in carry no location prefix.
  if (!m_fromFile) return;
  m_err << m_colours.location;
  writeText(m_err, m_source, Escaping::Message);
  m_err << ':' << number << ':' << m_colours.reset << ' ';
}

bool PlainRenderer::show(const ShownLine& line, const LineOutcome& outcome) {
  if (outcome.log.count() > 0 || outcome.stopped()) {
    m_out.flush();  // keeps results and messages in order where both reach one terminal
    for (int i = 0; i < outcome.log.count(); ++i) {
      const LogLevel level = outcome.log[i].level;
      writeLocation(line.number);
      m_err << colourOf(level) << logLevelName(level) << ':' << m_colours.reset << ' ';
      writeText(m_err, outcome.log[i].message, Escaping::Message);
      m_err << '\n';
    }
    // A stopped line from a file reads "NAME:LINE: reason", otherwise "line N: reason"; any detail
    // follows after "; ".
    if (outcome.stopped()) {
      if (m_fromFile) {
        writeLocation(line.number);
      } else {
        m_err << "line " << line.number << ": ";
      }
      writeText(m_err, outcome.why(), Escaping::Message);
      if (!outcome.detail.IsEmpty()) {
        m_err << "; ";
        writeText(m_err, outcome.detail, Escaping::Message);
      }
      m_err << '\n';
    }
    // Messages are flushed before the result is written, so they appear ahead of it.
    m_err.flush();
  }
  // A result of TypeNone prints nothing, not even an empty line.
  if (outcome.result.getType() != Variable::TypeNone) {
    writeValue(m_out, outcome.result);
    m_out << '\n';
  }
  return outcome.status == LineStatus::Succeeded;
}

}  // namespace

Owned<Renderer> plainRenderer(BufferedWriter& out, BufferedWriter& err, const Palette& errColours) {
  return Owned<Renderer>(new PlainRenderer(out, err, errColours));
}
