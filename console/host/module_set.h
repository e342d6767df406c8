// The modules a console holds, each loaded as a host loads one
// (plugin_session.h), and their commands together: the first module's first,
// each module's in the order it registers them. No two modules may register
// a command of one name.
#pragma once

#include "command.h"
#include "host/plugin_session.h"
#include "hstring.h"
#include "system/owned.h"
#include "tarray.h"

// The module files this console knows, in the order it loads them by default.
constexpr const char* kCommandsModuleFile = "TavixStringCmds.hll";
constexpr const char* kExtrasModuleFile = "TavixStringExtras.hll";

// The last part of a path, a module's file name: what follows its last
// slash or backslash.
const char* fileNameOf(const char* path);

// Where the console looks for a module file when none is named, in this
// order: beside the running executable (a build folder); in ../lib
// (installed on Linux); on Windows also in .. (installed: the modules at the
// prefix's root) and in ../../NAME-VERSION-windows-x64 (a module's ZIP
// unpacked beside the SDK's). The first place that holds the file, or
// empty, with the folders looked in, for a message.
HString findModuleFile(const char* fileName, HString& foldersSearched);

// The path of a module file as findModuleFile finds it, or else where it is
// first looked for.
HString defaultModulePath(const char* fileName = kCommandsModuleFile);

// The modules the console loads when none is named: TavixStringCmds.hll, and
// TavixStringExtras.hll when it lies where the console looks. False, with
// the folders searched, when TavixStringCmds.hll lies in none of them.
bool findDefaultModules(TArray<HString>& paths, HString& foldersSearched);

class ModuleSet {
 public:
  // Loads the modules at paths, in order. Empty, with a one-line reason in
  // error, when one cannot be loaded, or when two register a command of one
  // name ("NAME is registered by both A and B").
  static Owned<ModuleSet> open(const TArray<HString>& paths, HString& error);
  ~ModuleSet();
  ModuleSet(const ModuleSet&) = delete;
  ModuleSet& operator=(const ModuleSet&) = delete;

  int moduleCount() const { return m_modules.count(); }
  PluginSession& module(int index) const { return *m_modules[index]; }
  const char* path(int index) const { return m_paths[index]; }
  // Whether a module of that file name (its path's last part) is loaded.
  bool holdsModuleFile(const char* fileName) const;

  int commandCount() const { return m_commands.count(); }
  Command& command(int index) const { return *m_commands[index]; }
  // The command of that script name, or null.
  Command* find(const char* name) const;

 private:
  ModuleSet() = default;

  TArray<PluginSession*> m_modules;  // owned
  TArray<HString> m_paths;
  TArray<Command*> m_commands;
};
