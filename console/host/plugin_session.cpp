/*
 * Opens a module library, checks its three exports and its interface version, takes its first
 * plug-in, initialises it and collects its commands. open wraps load so that an exception from the
 * module's initialize, or from allocation, becomes a message and an empty result. The half-built
 * session is then destroyed: its destructor releases the plug-in and any commands already adopted,
 * and only afterwards does the m_library member unload the library.
 */
#include "host/plugin_session.h"

#include <string.h>

#include "out_of_memory.h"
#include "plugin_exports.h"

Owned<PluginSession> PluginSession::open(const char* path, HString& error) {
  Owned<PluginSession> session;
  try {
    session = Owned<PluginSession>(new PluginSession());
    // When load returns false, it has already written the reason.
    if (!session->load(path, error)) session.reset();
  } catch (const char* message) {  // E1224 from the module
    error.Format("%s: initialize failed: %s", path, message);
    // Resetting destroys the partial session, releasing whatever initialize had created.
    session.reset();
  } catch (const OutOfMemory&) {
    error.Format("%s: out of memory", path);
    session.reset();
  }
  return session;
}

bool PluginSession::load(const char* path, HString& error) {
  m_library = ModuleLibrary::open(path, error);
  if (!m_library) return false;
  const auto apiVersion = m_library->function<ApiVersionFn>("apiVersion");
  const auto getNumPlugins = m_library->function<GetNumPluginsFn>("getNumPlugins");
  const auto getPlugin = m_library->function<GetPluginFn>("getPlugin");
  // Only the first missing export, in this order, is reported.
  const char* missing = apiVersion == nullptr      ? "apiVersion"
                        : getNumPlugins == nullptr ? "getNumPlugins"
                        : getPlugin == nullptr     ? "getPlugin"
                                                   : nullptr;
  if (missing != nullptr) {
    error.Format("%s does not export %s", path, missing);
    return false;
  }
  m_apiVersion = apiVersion();
  // The version must match exactly; an older or newer module is refused.
  if (m_apiVersion != kPluginApiVersion) {
    error.Format("%s has interface version %d, expected %d", path, m_apiVersion, kPluginApiVersion);
    return false;
  }
  if (getNumPlugins() < 1) {
    error.Format("%s holds no plug-in", path);
    return false;
  }
  // Only plug-in 0 is used, however many the module reports.
  m_plugin = getPlugin(0);
  if (m_plugin == nullptr) {
    error.Format("%s gave no plug-in for index 0", path);
    return false;
  }
  // Whatever initialize created is released with the session, also after a failure.
  try {
    m_plugin->initialize();
  } catch (...) {
    // Commands created before the throw are adopted so the destructor releases them; the exception
    // then reaches open.
    adoptCommands();
    throw;
  }
  adoptCommands();
  return true;
}

void PluginSession::adoptCommands() {
  for (int i = 0; i < m_plugin->getNumCommands(); ++i) {
    Command* command = m_plugin->getCommand(i);
    // Null command slots are skipped, so a command's index here can differ from its index in the
    // plug-in.
    if (command != nullptr) m_commands.add(command);
  }
}

PluginSession::~PluginSession() {
  // The plug-in is destroyed before its commands, which go through their own deleteThis.
  if (m_plugin != nullptr) m_plugin->deleteThis();
  for (int i = 0; i < m_commands.count(); ++i) m_commands[i]->deleteThis();
}

Command* PluginSession::find(const char* name) const {
  for (int i = 0; i < m_commands.count(); ++i) {
    if (strcmp(name, m_commands[i]->getName()) == 0) return m_commands[i];
  }
  return nullptr;
}
