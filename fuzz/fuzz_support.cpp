/*
 * Fuzz harness helpers: require prints what broke to stderr and aborts; fuzzedModules aborts
 * unless the default modules load.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include "default_modules.h"

void require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

ModuleSet& fuzzedModules() {
  ModuleSet* modules = defaultModules();
  require(modules != nullptr, "the modules load");
  return *modules;
}
