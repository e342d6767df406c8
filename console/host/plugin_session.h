// A loaded command module with its plug-in initialised, as a host holds it:
// the library, the plug-in object from getPlugin(0) and its commands. Closing
// destroys the plug-in first, then releases each command through its own
// deleteThis, then unloads the library.
#pragma once

#include "command.h"
#include "host/module_loader.h"
#include "hstring.h"
#include "plugin_base.h"
#include "system/owned.h"
#include "tarray.h"

// Where the console looks for its module when none is named, in this order:
// beside the running executable (a build folder); in ../lib (installed on
// Linux); on Windows also in .. (installed: the module at the prefix's
// root) and in ../../TavixStringCmds-VERSION-windows-x64 (the module's ZIP
// unpacked beside the SDK's). Returns the first that holds the module file;
// when none does, empty, with the folders looked in, for a message.
HString findDefaultModule(HString& foldersSearched);

// The module the console loads by default: the one findDefaultModule finds,
// or else where it is first looked for.
HString defaultModulePath();

class PluginSession {
 public:
  // Loads path, checks apiVersion and getNumPlugins, creates the plug-in and
  // its commands. Empty with a one-line reason in error on any failure,
  // running out of memory included.
  static Owned<PluginSession> open(const char* path, HString& error);
  ~PluginSession();
  PluginSession(const PluginSession&) = delete;
  PluginSession& operator=(const PluginSession&) = delete;

  CommandPluginBase& plugin() { return *m_plugin; }
  int apiVersion() const { return m_apiVersion; }
  int commandCount() const { return m_commands.count(); }
  Command& command(int index) const { return *m_commands[index]; }
  // The command of that script name, or null.
  Command* find(const char* name) const;

 private:
  PluginSession() = default;
  bool load(const char* path, HString& error);
  void adoptCommands();

  Owned<ModuleLibrary> m_library;
  CommandPluginBase* m_plugin = nullptr;
  int m_apiVersion = 0;
  TArray<Command*> m_commands;
};
