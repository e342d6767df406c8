/*
 * Locates module files relative to the running executable and loads a list of them into a
 * ModuleSet. The set owns each PluginSession and keeps one flat list of all their commands for
 * lookup by name. findModuleFile tries fixed folders in a set order, and defaultModulePath and
 * findDefaultModules build on it. ModuleSet::open loads paths in order and refuses a command name
 * an earlier module already registered, so find can stop at its first match.
 */
#include "host/module_set.h"

#include <string.h>

#include "out_of_memory.h"
#include "system/system_files.h"

// Both slash kinds count on every platform: "a/b\\c.hll" gives "c.hll", and a path ending in a
// separator gives an empty name.
const char* fileNameOf(const char* path) {
  const char* name = path;
  for (const char* at = path; *at != '\0'; ++at) {
    if (*at == '/' || *at == '\\') name = at + 1;
  }
  return name;
}

HString findModuleFile(const char* fileName, HString& foldersSearched) {
  const HString folder = executableDirectory();
  // %.* takes the file name minus its last four bytes, so "TavixStringCmds.hll" yields
  // "../../TavixStringCmds-", the version text, then "-windows-x64/".
  HString package;  // the folder a module's ZIP unpacks to: the file's name without .hll
  package.Format("../../%.*s-%s-windows-x64/", static_cast<int>(strlen(fileName) - 4), fileName,
                 TAVIX_VERSION_TEXT);
  const char* const places[] = {
    "",
    "../lib/",
#if defined(_WIN32)
    "../",
    package.GetStr(),
#endif
  };
  foldersSearched.Empty();
  for (const char* place : places) {
    HString path;
    path.Format("%s%s%s", folder.GetStr(), place, fileName);
    // The first place holding a regular file wins; later places are not looked at.
    if (notRegularFile(path) == nullptr) return path;
    HString searched;
    // Each folder tried is appended to the list, comma-separated; the executable's own folder is
    // named in full, the others as relative paths.
    searched.Format("%s%s%s", foldersSearched.GetStr(), foldersSearched.IsEmpty() ? "" : ", ",
                    place[0] == '\0' ? folder.GetStr() : place);
    foldersSearched = searched;
  }
  return HString();
}

HString defaultModulePath(const char* fileName) {
  HString searched;
  HString path = findModuleFile(fileName, searched);
  // When nothing is found, the executable's folder is used, so callers still have a path to name
  // in a message.
  if (path.IsEmpty()) path.Format("%s%s", executableDirectory().GetStr(), fileName);
  return path;
}

bool findDefaultModules(TArray<HString>& paths, HString& foldersSearched) {
  HString commands = findModuleFile(kCommandsModuleFile, foldersSearched);
  if (commands.IsEmpty()) return false;
  paths.add(static_cast<HString&&>(commands));
  HString searched;
  // The folders searched for the extras module are discarded; its absence is not a failure.
  HString extras = findModuleFile(kExtrasModuleFile, searched);
  if (!extras.IsEmpty()) paths.add(static_cast<HString&&>(extras));
  return true;
}

Owned<ModuleSet> ModuleSet::open(const TArray<HString>& paths, HString& error) {
  Owned<ModuleSet> set;
  try {
    set = Owned<ModuleSet>(new ModuleSet());
    for (int m = 0; m < paths.count(); ++m) {
      Owned<PluginSession> session = PluginSession::open(paths[m], error);
      // Returning an empty set destroys every module loaded so far; PluginSession::open has
      // already written the reason.
      if (!session) return Owned<ModuleSet>();
      set->m_paths.add(HString(paths[m]));
      // The set takes ownership here; because any failure returns early, m_modules[m] always pairs
      // with m_paths[m].
      set->m_modules.add(session.release());
      PluginSession& module = *set->m_modules[m];
      for (int i = 0; i < module.commandCount(); ++i) {
        Command& command = module.command(i);
        // Each command name is looked up in every earlier module, and a match ends the whole load
        // with both paths named.
        for (int earlier = 0; earlier < m; ++earlier) {
          if (set->m_modules[earlier]->find(command.getName()) == nullptr) continue;
          error.Format("%s is registered by both %s and %s", command.getName(),
                       paths[earlier].GetStr(), paths[m].GetStr());
          return Owned<ModuleSet>();
        }
        set->m_commands.add(&command);
      }
    }
  } catch (const OutOfMemory&) {
    // Running out of memory at any step drops the whole set rather than keeping the modules loaded
    // so far.
    error = "out of memory";
    return Owned<ModuleSet>();
  }
  return set;
}

ModuleSet::~ModuleSet() {
  // Modules are deleted in reverse of load order.
  for (int i = m_modules.count() - 1; i >= 0; --i) delete m_modules[i];
}

bool ModuleSet::holdsModuleFile(const char* fileName) const {
  for (int i = 0; i < m_paths.count(); ++i) {
    if (strcmp(fileNameOf(m_paths[i]), fileName) == 0) return true;
  }
  return false;
}

// Linear search in load order; since open refuses names shared between modules, the first match is
// the only one.
Command* ModuleSet::find(const char* name) const {
  for (int i = 0; i < m_commands.count(); ++i) {
    if (strcmp(name, m_commands[i]->getName()) == 0) return m_commands[i];
  }
  return nullptr;
}
