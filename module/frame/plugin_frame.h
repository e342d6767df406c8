// The frame a module's one plug-in stands on. A plug-in is its identity and
// its list of commands; the frame turns them into the overrides the host
// calls, each implemented once here. The plug-in keeps its commands' pointers
// in a TSimpleArray of its own (grow step 16): it owns the list's buffer, not
// the commands, which outlive it and are released through their own
// deleteThis.
#pragma once

#include "command.h"
#include "frame/build_date.h"
#include "frame/simple_array.h"
#include "hstring.h"
#include "plugin_base.h"

// What a plug-in tells the host of itself; its build date is the module's.
struct PluginIdentity {
  const char* maker;  // the publisher too
  const char* version;
  const char* name;
  const char* release;
};

// Self declares `static const PluginIdentity kIdentity` and a CommandList
// `Commands`, and its own createInstance and deleteThis, which the module
// exports under its name. The frame adds the command list and no virtual slot.
template <class Self>
class PluginFrame : public CommandPluginBase {
 public:
  // Self's own, exported under its name. Declared here so that the frame's
  // table names no deleteThis of the framework's.
  void deleteThis() override = 0;

  HString getMakerName() override { return HString(Self::kIdentity.maker); }
  HString getPublisherName() override { return HString(Self::kIdentity.maker); }
  // The compile date, as "Jan  8 2025".
  HString getBuildDate() override { return HString(kBuildDate); }
  HString getVersionString() override { return HString(Self::kIdentity.version); }
  HString getPluginName() override { return HString(Self::kIdentity.name); }
  HString getReleaseString() override { return HString(Self::kIdentity.release); }

  // Creates one object of each command class, in the list's order, and
  // appends them to the list. A second call appends as many more.
  bool initialize() override {
    for (Command* (*const create)() : Self::Commands::kCreate) {
      Command* command = create();
      try {
        m_commands.add(command);
      } catch (...) {
        command->deleteThis();  // a command whose append fails is released again, not leaked
        throw;
      }
    }
    return true;
  }
  bool isReady() override { return true; }
  int getNumCommands() override { return m_commands.count(); }
  // The command at index, or null outside 0..getNumCommands()-1.
  Command* getCommand(int index) override { return m_commands.at(index); }

 protected:
  PluginFrame() : m_commands(kCommandListGrowStep) {}
  ~PluginFrame() override = default;

 private:
  static constexpr int kCommandListGrowStep = 16;
  TSimpleArray<Command*> m_commands;
};
