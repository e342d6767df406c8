/*
 * Opens the commands and extras modules on the first call, and returns that same set, or null, to
 * every later caller.
 */
#include "default_modules.h"

#include <stdio.h>

ModuleSet* defaultModules() {
  static ModuleSet* const modules = [] {
    TArray<HString> paths;
    paths.add(defaultModulePath(kCommandsModuleFile));
    paths.add(defaultModulePath(kExtrasModuleFile));
    HString error;
    Owned<ModuleSet> opened = ModuleSet::open(paths, error);
    if (!opened) fprintf(stderr, "%s\n", error.GetStr());
    return opened.release();
  }();
  return modules;
}
