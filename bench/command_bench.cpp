// The cost of one execute of each command, beside what a C++ programmer
// would write instead, and how the token commands scale with their input.
#include <benchmark/benchmark.h>
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "default_modules.h"
#include "host/console.h"
#include "host/plain_renderer.h"
#include "host/plugin_session.h"
#include "log_sink.h"
#include "script/script_values.h"
#include "text/buffered_writer.h"

namespace {

// 64 bytes of ordinary text.
const char kText[] = "The quick brown fox jumps over the lazy dog, again and again!!!";
// Differs from kText only at byte 40 ("cat" against "dog"), so every compare walks 40 equal bytes
// before it can decide.
const char kOtherText[] = "The quick brown fox jumps over the lazy cat, again and again!!!";
// Eight space-separated words, so a full strTok walk makes nine calls and strTokArray yields eight
// elements.
const char kFewTokens[] = "alpha beta gamma delta epsilon zeta eta theta";
// sizeof counts the terminating NUL: 63 characters plus one.
static_assert(sizeof(kText) == 64, "a 64-byte text");

// Gives every benchmark the same module set; the function-local static runs the lookup once, and a
// null from defaultModules ends the process with status 2 before any measurement.
ModuleSet& module() {
  static ModuleSet& session = []() -> ModuleSet& {
    if (defaultModules() == nullptr) std::exit(2);
    return *defaultModules();
  }();
  return session;
}

Variable str(const char* text) {
  return stringValue(text);
}

Variable num(int value) {
  return integerValue(value);
}

// One command call, built once and executed per iteration.
struct Call {
  // Looked up by name once, at construction, so the lookup cost stays outside the timed loop.
  Command* command;
  TArray<Variable> args;
  TArray<CommandOption> options;

  // The values and options are copied into the arrays once; every run reuses the same arrays.
  Call(const char* name, std::initializer_list<Variable> values,
       std::initializer_list<CommandOption> given = {})
      : command(module().find(name)) {
    for (const Variable& v : values) args.add(v);
    for (const CommandOption& o : given) options.add(o);
  }
  bool run(Variable& result) { return command->execute(options, args, result); }
};

// One Variable receives every result, so each execute writes over the last one; DoNotOptimize
// keeps that result observable so the call cannot be dropped.
void runCall(benchmark::State& state, Call& call) {
  Variable result;
  for (auto _ : state) {
    call.run(result);
    benchmark::DoNotOptimize(result);
  }
}

// --- one execute of each command, on short inputs -------------------------

void BM_strCompare(benchmark::State& state) {
  Call call("strCompare", {str(kText), str(kOtherText)});
  runCall(state, call);
}
void BM_strCompareNoCase(benchmark::State& state) {
  // Same arguments with option 0 given and no value; BM_bare_compareNoCase is its counterpart.
  Call call("strCompare", {str(kText), str(kOtherText)}, {CommandOption::given(0, Variable())});
  runCall(state, call);
}
void BM_strFind(benchmark::State& state) {
  // "lazy" starts at byte 35 of kText, the index BM_bare_find returns.
  Call call("strFind", {str(kText), str("lazy"), num(0)});
  runCall(state, call);
}
void BM_strReverseFind(benchmark::State& state) {
  // The last 'a' of kText is at byte 57, so a search from the end passes only the five bytes after
  // it.
  Call call("strReverseFind", {str(kText), str("a")});
  runCall(state, call);
}
void BM_strLength(benchmark::State& state) {
  Call call("strLength", {str(kText)});
  runCall(state, call);
}
void BM_strLeft(benchmark::State& state) {
  Call call("strLeft", {str(kText), num(10)});
  runCall(state, call);
}
void BM_strRight(benchmark::State& state) {
  // The last ten bytes of kText are "d again!!!".
  Call call("strRight", {str(kText), num(10)});
  runCall(state, call);
}
void BM_strMid(benchmark::State& state) {
  // The bare counterpart takes substr(4, 20) of kText, which is "quick brown fox jump".
  Call call("strMid", {str(kText), num(4), num(20)});
  runCall(state, call);
}
void BM_strReplace(benchmark::State& state) {
  // kText holds 11 spaces, so the result has 11 underscores and keeps the 63-byte length.
  Call call("strReplace", {str(kText), str(" "), str("_")});
  runCall(state, call);
}
void BM_strTokArray(benchmark::State& state) {
  Call call("strTokArray", {str(kFewTokens)});
  runCall(state, call);
}
void BM_testPrint(benchmark::State& state) {
  // Quiet whatever ran before: a console run leaves the log to standard error.
  setLogSink([](LogLevel, const char*, void*) {}, nullptr);
  Call call("testPrint", {});
  runCall(state, call);
}

// A whole strTok walk over the few tokens: one call with the text, then one
// per further token until the empty string comes back.
void BM_strTokWalk(benchmark::State& state) {
  // first restarts the walk with the text every iteration; next, with no arguments, returns the
  // following token, so for kFewTokens next runs eight times: seven words, then the empty string.
  Call first("strTok", {str(kFewTokens)});
  Call next("strTok", {});
  Variable result;
  for (auto _ : state) {
    first.run(result);
    // The comma expression runs next before each test, and only the first byte of the string
    // result is tested, so the empty string is the only stop.
    while (next.run(result), result.getStringValue(-1)[0] != '\0') {
    }
    benchmark::DoNotOptimize(result);
  }
}

BENCHMARK(BM_strCompare);
BENCHMARK(BM_strCompareNoCase);
BENCHMARK(BM_strFind);
BENCHMARK(BM_strReverseFind);
BENCHMARK(BM_strLength);
BENCHMARK(BM_strLeft);
BENCHMARK(BM_strRight);
BENCHMARK(BM_strMid);
BENCHMARK(BM_strReplace);
BENCHMARK(BM_strTokWalk);
BENCHMARK(BM_strTokArray);
BENCHMARK(BM_testPrint);

// --- what a C++ programmer would write instead -----------------------------

void BM_bare_compare(benchmark::State& state) {
  const std::string a = kText, b = kOtherText;
  // The compare stops at byte 40, the same place as the strCompare case.
  for (auto _ : state) benchmark::DoNotOptimize(a.compare(b));
}
void BM_bare_compareNoCase(benchmark::State& state) {
  const std::string a = kText, b = kOtherText;
  // strcasecmp comes from POSIX strings.h, not the C++ standard library.
  for (auto _ : state) benchmark::DoNotOptimize(strcasecmp(a.c_str(), b.c_str()));
}
void BM_bare_find(benchmark::State& state) {
  const std::string_view text = kText;
  for (auto _ : state) benchmark::DoNotOptimize(text.find("lazy", 0));
}
void BM_bare_reverseFind(benchmark::State& state) {
  const std::string_view text = kText;
  for (auto _ : state) benchmark::DoNotOptimize(text.rfind('a'));
}
void BM_bare_length(benchmark::State& state) {
  const char* text = kText;
  for (auto _ : state) {
    // Passing the pointer through DoNotOptimize first hides that it points at a constant, so
    // strlen cannot be folded to 63 at compile time.
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(std::strlen(text));
  }
}
void BM_bare_left(benchmark::State& state) {
  const std::string text = kText;
  for (auto _ : state) benchmark::DoNotOptimize(text.substr(0, 10));
}
void BM_bare_right(benchmark::State& state) {
  const std::string text = kText;
  // text.size() - 10 is 53, the start of the last ten bytes.
  for (auto _ : state) benchmark::DoNotOptimize(text.substr(text.size() - 10));
}
void BM_bare_mid(benchmark::State& state) {
  const std::string text = kText;
  for (auto _ : state) benchmark::DoNotOptimize(text.substr(4, 20));
}
void BM_bare_replace(benchmark::State& state) {
  const std::string text = kText;
  for (auto _ : state) {
    // out is built anew every iteration so its allocation is measured; reserving 63 bytes fits the
    // whole result because each space is replaced one for one.
    std::string out;
    out.reserve(text.size());
    for (size_t from = 0;;) {
      const size_t hit = text.find(' ', from);
      // At the last run hit is npos, and an npos length appends through the end of text; otherwise
      // hit - from bytes, the run before the space.
      out.append(text, from, hit == std::string::npos ? std::string::npos : hit - from);
      if (hit == std::string::npos) break;
      out += '_';
      from = hit + 1;
    }
    benchmark::DoNotOptimize(out);
  }
}
void BM_bare_strtok_r(benchmark::State& state) {
  for (auto _ : state) {
    // strtok_r writes NULs over the delimiters, so the buffer is copied fresh, NUL included, in
    // every iteration.
    char buffer[sizeof(kFewTokens)];
    std::memcpy(buffer, kFewTokens, sizeof(kFewTokens));
    char* save = nullptr;
    for (char* token = strtok_r(buffer, " \t\n\r", &save); token != nullptr;
         token = strtok_r(nullptr, " \t\n\r", &save)) {
      benchmark::DoNotOptimize(token);
    }
  }
}

// Builds an owned string per token, the shape nearest an array of string values; runs of
// delimiters and delimiters at either end make no empty tokens, so ",a,,b," gives "a" and "b".
std::vector<std::string> splitView(std::string_view text, std::string_view delims) {
  std::vector<std::string> tokens;
  size_t start = text.find_first_not_of(delims);
  while (start != std::string_view::npos) {
    const size_t end = text.find_first_of(delims, start);
    // When no delimiter follows, end is npos and substr clamps the length to the rest of text.
    tokens.emplace_back(text.substr(start, end - start));
    // Searching from npos returns npos, which ends the loop after the last token.
    start = text.find_first_not_of(delims, end);
  }
  return tokens;
}

void BM_bare_split(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(splitView(kFewTokens, " \t\n\r"));
}

BENCHMARK(BM_bare_compare);
BENCHMARK(BM_bare_compareNoCase);
BENCHMARK(BM_bare_find);
BENCHMARK(BM_bare_reverseFind);
BENCHMARK(BM_bare_length);
BENCHMARK(BM_bare_left);
BENCHMARK(BM_bare_right);
BENCHMARK(BM_bare_mid);
BENCHMARK(BM_bare_replace);
BENCHMARK(BM_bare_strtok_r);
BENCHMARK(BM_bare_split);

// --- scaling with the number of tokens -------------------------------------

// n tokens of 6 or 7 bytes, separated by delimiter.
std::string tokens(int64_t n, const char* delimiter) {
  // i % 10000 makes names repeat every 10,000 tokens: token 10003 is "tok3", as token 3 is.
  std::string text;
  for (int64_t i = 0; i < n; ++i) {
    if (i > 0) text += delimiter;
    text += "tok" + std::to_string(i % 10000);
  }
  return text;
}

void BM_strTokArray_scaling(benchmark::State& state, bool matchAll) {
  // matchAll uses the two-byte delimiter "::" with option 1 also given; the charSet run uses one
  // comma; both pass the delimiter as option 0.
  const char* delimiter = matchAll ? "::" : ",";
  const std::string text = tokens(state.range(0), delimiter);
  Variable delims = str(delimiter);
  Call call("strTokArray", {str(text.c_str())});
  call.options.add(CommandOption::given(0, delims));
  if (matchAll) call.options.add(CommandOption::given(1, Variable()));
  runCall(state, call);
  // The token count is the N that the oN fit is made against.
  state.SetComplexityN(state.range(0));
  // Every iteration counts the whole joined text.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_strTok_walk_scaling(benchmark::State& state, bool matchAll) {
  const char* delimiter = matchAll ? "::" : ",";
  const std::string text = tokens(state.range(0), delimiter);
  Call first("strTok", {str(text.c_str())});
  Call next("strTok", {});
  for (Call* call : {&first, &next}) {
    call->options.add(CommandOption::given(0, str(delimiter)));
    if (matchAll) call->options.add(CommandOption::given(1, Variable()));
  }
  Variable result;
  for (auto _ : state) {
    first.run(result);
    while (next.run(result), result.getStringValue(-1)[0] != '\0') {
    }
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// --- end to end: a console line against the bare splitter ----------------

constexpr int kConsoleTokens = 200000;

// The console running `strTokArray -delims "," "tok0,tok1,..."` whole: reading
// the line, calling the command, and writing the array as plain output.
void BM_console_strTokArray(benchmark::State& state) {
  // 200,000 tokens make a text of 1,576,999 bytes, and the command word, option and quotes bring
  // the line to 1,577,025.
  const std::string line = "strTokArray -delims \",\" \"" + tokens(kConsoleTokens, ",") + "\"";
  // Output goes to /dev/null, a POSIX path, so rendering is measured without a terminal's cost.
  FILE* sink = std::fopen("/dev/null", "wb");
  {
    BufferedWriter out(sink);
    BufferedWriter err(sink);
    const Owned<Renderer> renderer = plainRenderer(out, err, Palette());
    Console console(module(), *renderer, out, err);
    ByteBuffer read;
    for (auto _ : state) {
      read.append(line.data(), line.size());  // the line as the console reads it
      console.runLine(1, read);
    }
  }
  std::fclose(sink);
  // Counted in line bytes, so the rate compares with BM_bare_split_console_text, which counts only
  // the token text.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}

// The same split by the bare C++ splitter, in this binary.
void BM_bare_split_console_text(benchmark::State& state) {
  // The same 200,000 tokens without the command word, option and quotes.
  const std::string text = tokens(kConsoleTokens, ",");
  for (auto _ : state) benchmark::DoNotOptimize(splitView(text, ","));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_console_strTokArray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_bare_split_console_text)->Unit(benchmark::kMillisecond);

// RangeMultiplier(10) with Range(10, 100000) gives five sizes, 10 through 100,000, and oN fits the
// time against them.
BENCHMARK_CAPTURE(BM_strTokArray_scaling, charSet, false)
    ->RangeMultiplier(10)
    ->Range(10, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_strTokArray_scaling, matchAll, true)
    ->RangeMultiplier(10)
    ->Range(10, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_strTok_walk_scaling, charSet, false)
    ->RangeMultiplier(10)
    ->Range(10, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_strTok_walk_scaling, matchAll, true)
    ->RangeMultiplier(10)
    ->Range(10, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// --- strTokArray against the contract's floor -------------------------------

// n tokens, short (4 to 7 bytes, held inside a host string) or long (about 40
// bytes, on the heap), and the text that joins them with delimiter.
struct SplitInput {
  std::vector<std::string> tokens;
  std::string text;
};

// A long token grows by a 37-byte suffix and a digit: i = 7 gives
// "tok7-a-longer-token-of-forty-bytes-or-so-7", 42 bytes, and long tokens run from 42 to 45 bytes.
SplitInput splitInput(int n, bool longTokens, const char* delimiter) {
  SplitInput input;
  for (int i = 0; i < n; ++i) {
    std::string token = "tok" + std::to_string(i % 10000);
    if (longTokens) token += "-a-longer-token-of-forty-bytes-or-so-" + std::to_string(i % 10);
    if (i > 0) input.text += delimiter;
    input.text += token;
    // The tokens are kept apart from text so the floor can set them without any splitting.
    input.tokens.push_back(token);
  }
  return input;
}

// The least any split can ask of the host: one array value of n strings, one
// setValue a token from texts made ready beforehand, and the result assigned.
void BM_contract_floor(benchmark::State& state, int n, bool longTokens) {
  const SplitInput input = splitInput(n, longTokens, ",");
  Variable result;
  for (auto _ : state) {
    // A fresh n-element array each iteration, so its allocation belongs to the floor.
    Variable value(Variable::TypeStringArray, n);
    for (int i = 0; i < n; ++i) value.setValue(input.tokens[static_cast<size_t>(i)].c_str(), i);
    // Moved rather than copied into result, so the floor adds no copy of the array.
    result = static_cast<Variable&&>(value);
    benchmark::DoNotOptimize(result);
  }
  // Items are tokens here, counted the same way as in BM_split, so the per-token rates compare
  // directly.
  state.SetItemsProcessed(state.iterations() * n);
}

// A module's strTokArray on the same tokens.
void BM_split(benchmark::State& state, Command* command, int n, bool longTokens, bool matchAll) {
  const char* delimiter = matchAll ? "::" : ",";
  const SplitInput input = splitInput(n, longTokens, delimiter);
  TArray<Variable> args;
  args.add(str(input.text.c_str()));
  TArray<CommandOption> options;
  options.add(CommandOption::given(0, str(delimiter)));
  if (matchAll) options.add(CommandOption::given(1, Variable()));
  Variable result;
  for (auto _ : state) {
    command->execute(options, args, result);
    benchmark::DoNotOptimize(result);
  }
  state.SetItemsProcessed(state.iterations() * n);
}

// Registers the floor and the splits, and with TAVIX_BASELINE_MODULE set, the
// splits of that module (an older build, say) too, so that both are measured
// in one process, in turn.
void registerSplits() {
  // Static and released from its Owned, so the baseline module stays loaded after registerSplits
  // returns, for the benchmarks that later run through its command pointers.
  static PluginSession* baseline = nullptr;
  if (const char* path = std::getenv("TAVIX_BASELINE_MODULE")) {
    HString error;
    baseline = PluginSession::open(path, error).release();
    // On failure only the message is printed; baseline stays null and only the baseline benchmarks
    // are left out.
    if (baseline == nullptr) std::fprintf(stderr, "%s\n", error.GetStr());
  }
  // Three sizes by two token lengths make six shapes; each gets one floor and two splits, plus two
  // baseline splits when a baseline is loaded: 18 benchmarks, or 30. Names read like
  // "split/matchAll/1000/long".
  for (int n : {8, 1000, 100000}) {
    for (bool longTokens : {false, true}) {
      const std::string shape = std::to_string(n) + (longTokens ? "/long" : "/short");
      benchmark::RegisterBenchmark(("floor/" + shape).c_str(), BM_contract_floor, n, longTokens);
      for (bool matchAll : {false, true}) {
        const std::string mode = matchAll ? "matchAll/" : "charSet/";
        benchmark::RegisterBenchmark(("split/" + mode + shape).c_str(), BM_split,
                                     module().find("strTokArray"), n, longTokens, matchAll);
        if (baseline != nullptr) {
          benchmark::RegisterBenchmark(("baseline/" + mode + shape).c_str(), BM_split,
                                       baseline->find("strTokArray"), n, longTokens, matchAll);
        }
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Registered before RunSpecifiedBenchmarks, so a benchmark filter on the command line selects
  // among these as among the static ones.
  registerSplits();
  benchmark::Initialize(&argc, argv);
  // Any argument Initialize did not consume is reported, and the run ends with status 1 before any
  // benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
