// Reading scripts takes time in proportion to their length, whatever their
// shape: a quoted word of many \xHH escapes, a Markdown line of deeply nested
// bullets, and blank lines after them, each at 100,000 and 1,000,000.
//   build/default/bin/reading_bench
// Google Benchmark fits each to O(N); the per-item time stays flat.
#include <benchmark/benchmark.h>

#include <string>

#include "script/markdown_blocks.h"
#include "script/script_line.h"

namespace {

// A line that passes one quoted word of n escapes to strLength.
void BM_escapes(benchmark::State& state) {
  std::string line = "strLength \"";
  for (int64_t i = 0; i < state.range(0); ++i) line += "\\x41";
  line += "\" # => 1";
  for (auto _ : state) {
    ScriptLine parsed;
    readScriptLine(line.data(), line.size(), true, parsed);
    benchmark::DoNotOptimize(parsed.words.count());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One Markdown line of n nested list items: "- - - ... x".
void BM_nested_bullets(benchmark::State& state) {
  std::string line;
  for (int64_t i = 0; i < state.range(0); ++i) line += "- ";
  line += "x";
  for (auto _ : state) {
    MarkdownBlocks blocks;
    benchmark::DoNotOptimize(blocks.scriptStart(line.data(), line.size()));
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// n blank lines after a line of 10,000 nested list items, each of which
// every blank line carries over.
void BM_blank_lines_in_deep_lists(benchmark::State& state) {
  std::string nested;
  for (int i = 0; i < 10000; ++i) nested += "- ";
  nested += "x";
  for (auto _ : state) {
    MarkdownBlocks blocks;
    blocks.scriptStart(nested.data(), nested.size());
    for (int64_t i = 0; i < state.range(0); ++i)
      benchmark::DoNotOptimize(blocks.scriptStart("", 0));
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_escapes)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oN);
BENCHMARK(BM_nested_bullets)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oN);
BENCHMARK(BM_blank_lines_in_deep_lists)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oN);
BENCHMARK_MAIN();
