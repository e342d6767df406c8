// TavixStringExtras's commands that build long results, each against the
// least any command that gives such a result asks: the result's bytes copied
// into memory of its own and handed to the host with setValue (the floor);
// and strMatch on a pattern of many stars, to show it linear in the string.
//   build/default/bin/extras_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "default_modules.h"

namespace {

Command& command(const char* name) {
  static ModuleSet* const modules = defaultModules();
  if (modules == nullptr || modules->find(name) == nullptr) std::exit(2);
  return *modules->find(name);
}

Variable stringOf(const std::string& text) {
  Variable value;
  value.setValue(text.c_str(), -1);
  return value;
}

// The floor for a result of these bytes.
void BM_floor(benchmark::State& state) {
  const std::string bytes(static_cast<size_t>(state.range(0)), 'x');
  Variable result;
  for (auto _ : state) {
    char* copy = static_cast<char*>(std::malloc(bytes.size() + 1));
    std::memcpy(copy, bytes.data(), bytes.size() + 1);
    result.setValue(copy, -1);
    std::free(copy);
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void run(benchmark::State& state, const char* name, TArray<Variable>& args) {
  Command& called = command(name);
  TArray<CommandOption> options;
  Variable result;
  for (auto _ : state) {
    if (!called.execute(options, args, result)) state.SkipWithError("the command failed");
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_strRepeat(benchmark::State& state) {
  TArray<Variable> args;
  args.add(stringOf("abcdefgh"));
  Variable count;
  count.setValue(static_cast<int>(state.range(0) / 8), -1);
  args.add(static_cast<Variable&&>(count));
  run(state, "strRepeat", args);
}

// Elements of state.range(1) bytes, a comma after each but the last.
void BM_strJoin(benchmark::State& state) {
  const std::string element(static_cast<size_t>(state.range(1) - 1), 'e');
  const int elements = static_cast<int>(state.range(0) / state.range(1));
  Variable array(Variable::TypeStringArray, elements);
  for (int i = 0; i < elements; ++i) array.setValue(element.c_str(), i);
  TArray<Variable> args;
  args.add(static_cast<Variable&&>(array));
  args.add(stringOf(","));
  run(state, "strJoin", args);
}

void BM_strUpper(benchmark::State& state) {
  TArray<Variable> args;
  args.add(stringOf(std::string(static_cast<size_t>(state.range(0)), 'q')));
  run(state, "strUpper", args);
}

void BM_strTrim(benchmark::State& state) {
  TArray<Variable> args;
  args.add(stringOf("  " + std::string(static_cast<size_t>(state.range(0)), 'q') + "  "));
  run(state, "strTrim", args);
}

// *a*a*a*a*a*b against n a's: no match, found out in time linear in n.
void BM_strMatch_stars(benchmark::State& state) {
  TArray<Variable> args;
  args.add(stringOf("*a*a*a*a*a*b"));
  args.add(stringOf(std::string(static_cast<size_t>(state.range(0)), 'a')));
  run(state, "strMatch", args);
}

constexpr int64_t kMegabyte = 1 << 20;

}  // namespace

BENCHMARK(BM_floor)->Arg(kMegabyte)->Arg(100 * kMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_strRepeat)->Arg(kMegabyte)->Arg(100 * kMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_strJoin)
    ->Args({kMegabyte, 8})
    ->Args({kMegabyte, 64})
    ->Args({kMegabyte, 1024})
    ->Args({100 * kMegabyte, 8})
    ->Args({100 * kMegabyte, 1024})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_strUpper)->Arg(kMegabyte)->Arg(100 * kMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_strTrim)->Arg(kMegabyte)->Arg(100 * kMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_strMatch_stars)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
