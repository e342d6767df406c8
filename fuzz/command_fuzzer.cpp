// Turns its input into a sequence of command calls on the loaded modules and
// checks what must hold whatever a script passes: no crash, false only after
// an error, the result left alone exactly when an error or warning is logged.
// (token_fuzzer holds the token commands to exact tokens.)
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "host/log_capture.h"
#include "host/module_set.h"

namespace {

const int kInterestingInts[] = {0, 1, 2, 3, -1, -2, -5, INT_MIN, INT_MAX, INT_MIN + 1, 64};
const Variable::VarType kTypes[] = {Variable::TypeNone, Variable::TypeInt, Variable::TypeString,
                                    Variable::TypeStringArray};

Variable value(FuzzedDataProvider& data, Variable::VarType type) {
  Variable v;
  if (type == Variable::TypeInt) {
    v.setValue(
        data.ConsumeBool() ? data.PickValueInArray(kInterestingInts) : data.ConsumeIntegral<int>(),
        -1);
  } else if (type == Variable::TypeString) {
    std::string s = data.ConsumeRandomLengthString(48);
    s.erase(std::remove(s.begin(), s.end(), '\0'), s.end());  // host strings hold no NUL
    v.setValue(s.c_str(), -1);
  } else if (type == Variable::TypeStringArray) {
    v = Variable(Variable::TypeStringArray, data.ConsumeIntegralInRange(0, 3));
  }
  return v;
}

// The arguments a command takes, read from its syntax text: a quoted word is
// a string, a bare word an integer.
void addArgumentsOfItsShape(FuzzedDataProvider& data, const Command& command,
                            TArray<Variable>& args) {
  HString syntax;
  command.getArgSyntaxString(syntax);
  const char* text = syntax.GetStr();
  for (size_t i = 0; text[i] != '\0'; ++i) {
    if (i == 0 || text[i - 1] == ' ')
      args.add(value(data, text[i] == '"' ? Variable::TypeString : Variable::TypeInt));
  }
}

void runOneCall(FuzzedDataProvider& data) {
  ModuleSet& s = fuzzedModules();
  Command& command = s.command(data.ConsumeIntegralInRange(0, s.commandCount() - 1));
  const std::string name = command.getName();

  TArray<Variable> args;
  if (data.ConsumeBool()) {  // the command's own shape, so that it runs
    if (name != "strTok" || data.ConsumeBool()) addArgumentsOfItsShape(data, command, args);
  } else {
    for (int i = data.ConsumeIntegralInRange(0, 4); i > 0; --i)
      args.add(value(data, data.PickValueInArray(kTypes)));
  }
  TArray<CommandOption> options;
  for (int i = data.ConsumeIntegralInRange(0, 4); i > 0; --i) {
    const int index =
        data.ConsumeBool() ? data.ConsumeIntegralInRange(-1, 2) : data.ConsumeIntegral<int>();
    options.add(CommandOption::given(index, value(data, data.PickValueInArray(kTypes))));
  }

  // A start value no successful run can leave: commands returning arrays
  // never return integers, and the others never return arrays.
  const bool returnsArray = command.getReturnType() == Variable::TypeStringArray;
  Variable result = returnsArray ? Variable() : Variable(Variable::TypeStringArray, 1);
  if (returnsArray) result.setValue(424242, -1);
  const Variable::VarType startType = result.getType();

  TArray<LogEntry> log;
  LogCapture capture(log);
  // Results of up to 2 GiB are right, and slow: such calls are left out, so
  // that fuzzing stays fast and inside its memory limit.
  if ((name == "strRepeat" || name == "strPad") && args.count() == 2 &&
      args[1].getIntValue(-1) > (1 << 20))
    return;
  if (!command.checkArgSyntax(args, options)) {
    require(log.count() == 0, "argument check logged");
    return;
  }
  const bool ok = command.execute(options, args, result);
  bool error = false;
  bool warning = false;
  for (int i = 0; i < log.count(); ++i) {
    error = error || log[i].level == LogLevel::Error;
    warning = warning || log[i].level == LogLevel::Warning;
  }
  require(ok == !error, "execute returned false without an error, or true after one");
  if (name == "testPrint") {
    require(log.count() == 3 && result.getType() == startType,
            "testPrint logs three messages and leaves the result");
    return;
  }
  require((result.getType() == startType) == (error || warning),
          "result untouched exactly when an error or warning was logged");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider data(bytes, size);
  for (int call = 0; call < 16 && data.remaining_bytes() > 0; ++call) runOneCall(data);
  return 0;
}
