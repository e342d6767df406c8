// What a split asks of the host, counted rather than timed: strTokArray
// makes one array value and one string per token, so the host's heap
// requests, and the bytes they ask for, grow in proportion to the tokens,
// whatever the host's arrays do when they grow.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "host/module_loader.h"
#include "host/module_set.h"
#include "host/plugin_session.h"
#include "plugin_exports.h"
#include "script/script_values.h"

namespace {

bool g_counting = false;
size_t g_requests = 0;
size_t g_bytes = 0;

}  // namespace

// Every heap request of the process, the module's and TavixCore's included,
// goes through these while this test program runs.
void* operator new(size_t bytes) {
  if (g_counting) {
    ++g_requests;
    g_bytes += bytes;
  }
  if (void* block = std::malloc(bytes == 0 ? 1 : bytes)) return block;
  throw std::bad_alloc();
}
void* operator new[](size_t bytes) {
  return operator new(bytes);
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, size_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, size_t) noexcept {
  std::free(block);
}

namespace {

TEST(SplitCostTest, HostWorkGrowsInProportionToTheTokens) {
  HString error;
  const Owned<PluginSession> session = PluginSession::open(defaultModulePath(), error);
  ASSERT_TRUE(session) << error.GetStr();
  Command* split = session->find("strTokArray");
  ASSERT_NE(split, nullptr);
  size_t requests[3] = {};
  size_t bytes[3] = {};
  const int counts[3] = {1000, 10000, 100000};
  for (int round = 0; round < 3; ++round) {
    std::string text;
    for (int i = 0; i < counts[round]; ++i) text += "token-number-" + std::to_string(i) + ",";
    TArray<Variable> args;
    args.add(stringValue(text.c_str()));
    TArray<CommandOption> options;
    options.add(CommandOption::given(0, stringValue(",")));
    Variable result;
    g_requests = g_bytes = 0;
    g_counting = true;
    EXPECT_TRUE(split->execute(options, args, result));
    g_counting = false;
    requests[round] = g_requests;
    bytes[round] = g_bytes;
    EXPECT_EQ(result.getCount(), counts[round]);
  }
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(counts[round]);
    EXPECT_LE(requests[round],
              static_cast<size_t>(counts[round]) + 8);  // a string a token, and a few
    EXPECT_LE(bytes[round], static_cast<size_t>(counts[round]) * 64 + 4096);
  }
}

}  // namespace
