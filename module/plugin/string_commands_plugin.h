// The module's one plug-in: "Tavix String Commands". It creates the string
// commands when the host calls initialize and hands them out by index.
#pragma once

#include "frame/plugin_export.h"
#include "frame/plugin_frame.h"
#include "plugin/command_list.h"

class TavixStringCommandsPlugin : public PluginFrame<TavixStringCommandsPlugin> {
 public:
  static const PluginIdentity kIdentity;
  using Commands = ModuleCommands;

  // A new plug-in with an empty command list; the caller releases it with deleteThis.
  TAVIX_PLUGIN_EXPORT static TavixStringCommandsPlugin* createInstance();

  // Destroys this plug-in object and frees its memory in the module.
  TAVIX_PLUGIN_EXPORT void deleteThis() override;

 private:
  TavixStringCommandsPlugin() = default;
  ~TavixStringCommandsPlugin() override = default;
};
