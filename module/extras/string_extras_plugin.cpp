/*
 * Defines the extras plug-in's identity and its creation and release, and supplies
 * newModulePlugin, through which getPlugin(0) hands the host a new plug-in object.
 */
#include "extras/string_extras_plugin.h"

#include "frame/module_plugin.h"

const PluginIdentity TavixStringExtrasPlugin::kIdentity{"Orlem", "1.0", "Tavix String Extras",
                                                        "1.00"};

TavixStringExtrasPlugin* TavixStringExtrasPlugin::createInstance() {
  return new TavixStringExtrasPlugin();
}

void TavixStringExtrasPlugin::deleteThis() {
  delete this;
}

CommandPluginBase* newModulePlugin() {
  return TavixStringExtrasPlugin::createInstance();
}
