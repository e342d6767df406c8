#include "token_array.h"

#include <string.h>

#include "command.h"
#include "token_copy.h"
#include "token_engine.h"
#include "token_options.h"

namespace {

// Hands a run's tokens to an array value, each as a NUL-terminated copy.
//
// A token of up to 63 bytes is copied into a slot of a ring of kSlots, as
// one 64-byte copy with its NUL written after, and handed to setValue
// kDelay tokens later. The mechanism is store-to-load forwarding: handed
// over at once, the host would read (load) the bytes just written (stored)
// while the stores are still on their way to the cache, and the processor
// forwards a store to a later load only when the load reads within that one
// store; the host reads the text in pieces of its own, so each token stalled
// until its copy had reached the cache. Measured on 1,000 short tokens: at
// once, 1.87 times the floor; two, four or eight tokens later, 1.47 to 1.54.
// Four keeps a margin over two for a host that reads sooner. The ring holds
// eight, a power of two above the delay, so that the slot being filled is
// never one still waiting.
//
// Reusing a slot is safe only because setValue copies the text before it
// returns: by the time a slot is written again, the host holds its own copy
// of what it held. Longer tokens go at once, through a TokenCopy.
class TokenHandOver {
 public:
  explicit TokenHandOver(Variable& array) : m_array(array) {}

  // Element index becomes the length bytes at text; readable bytes may be
  // read from text (at least length).
  void add(int index, const char* text, size_t length, size_t readable) {
    if (length >= kSlotSize || readable < kSlotSize) {
      m_array.setValue(m_long.of(text, length), index);
      return;
    }
    char* slot = m_slots[m_next & (kSlots - 1)];
    memcpy(slot, text, kSlotSize);  // a whole slot at once: the bytes after the token are cut off
    slot[length] = '\0';
    m_waiting[m_next & (kSlots - 1)] = index;
    if (++m_next > kDelay) handOver(m_next - 1 - kDelay);
  }
  // Hands over the tokens still waiting; the last call on a hand-over.
  void finish() {
    for (unsigned i = m_next > kDelay ? m_next - kDelay : 0; i < m_next; ++i) handOver(i);
  }

 private:
  static constexpr size_t kSlotSize = 64;
  static constexpr unsigned kSlots = 8;  // a power of 2, above kDelay
  static constexpr unsigned kDelay = 4;
  static_assert((kSlots & (kSlots - 1)) == 0 && kSlots > kDelay, "a slot waits while it is free");

  void handOver(unsigned waiting) {
    m_array.setValue(m_slots[waiting & (kSlots - 1)], m_waiting[waiting & (kSlots - 1)]);
  }

  Variable& m_array;
  TokenCopy m_long;
  char m_slots[kSlots][kSlotSize + 1];
  int m_waiting[kSlots];
  unsigned m_next = 0;  // short tokens added so far
};

// Counts the tokens first, without allocating, then makes the array value
// once and hands each token to it: the module asks the host for nothing
// else, so a split is linear however the host's arrays grow.
template <class Delimiters>
bool storeTokens(const char* text, size_t length, Delimiters& delimiters, Variable& result) {
  const size_t count = countTokens(delimiters);
  if (count == 0) {
    Command::logWarning("Couldn't find any string tokens");
    return true;
  }
  Variable tokens(Variable::TypeStringArray, static_cast<int>(count));
  TokenHandOver handOver(tokens);
  int index = 0;
  eachToken(delimiters, [&](size_t start, size_t end) {
    // The text's NUL may be read too: it lies in the string.
    handOver.add(index++, text + start, end - start, length + 1 - start);
  });
  handOver.finish();
  result = static_cast<Variable&&>(tokens);
  return true;
}

}  // namespace

const CommandDescription StrTokArrayCmd::kDescription =
    stringCommand("strTokArray", "Get HString Token Array", "\"string\"", Variable::TypeStringArray,
                  kHostSoloAnswer)
        .withOptions(kTokenOptions);

bool StrTokArrayCmd::run(const TArray<CommandOption>& options, const TArray<Variable>& args,
                         Variable& result) {
  const char* text = args[0].getStringValue(-1);
  TokenOptions tokenOptions;
  if (!readTokenOptions(options, tokenOptions)) return false;
  const size_t length = strlen(text);
  return withDelimiters(
      tokenOptions.delims, tokenOptions.delimsLength, tokenOptions.matchAll, text, length,
      [&](auto& delimiters) { return storeTokens(text, length, delimiters, result); });
}
