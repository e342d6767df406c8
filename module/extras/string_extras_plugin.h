// The module's one plug-in: "Tavix String Extras". It creates the extra
// string commands when the host calls initialize and hands them out by index.
#pragma once

#include "extras/command_list.h"
#include "frame/plugin_export.h"
#include "frame/plugin_frame.h"

class TavixStringExtrasPlugin : public PluginFrame<TavixStringExtrasPlugin> {
 public:
  static const PluginIdentity kIdentity;
  using Commands = ExtrasCommands;

  // A new plug-in with an empty command list; the caller releases it with deleteThis.
  TAVIX_PLUGIN_EXPORT static TavixStringExtrasPlugin* createInstance();

  // Destroys this plug-in object and frees its memory in the module.
  TAVIX_PLUGIN_EXPORT void deleteThis() override;

 private:
  TavixStringExtrasPlugin() = default;
  ~TavixStringExtrasPlugin() override = default;
};
