/*
 * Defines the string-commands plug-in's identity and its creation and release, and supplies
 * newModulePlugin, through which getPlugin(0) hands the host a new plug-in object.
 */
#include "plugin/string_commands_plugin.h"

#include "frame/module_plugin.h"

const PluginIdentity TavixStringCommandsPlugin::kIdentity{"Orlem", "1.0", "Tavix String Commands",
                                                          "2.00"};

TavixStringCommandsPlugin* TavixStringCommandsPlugin::createInstance() {
  return new TavixStringCommandsPlugin();
}

void TavixStringCommandsPlugin::deleteThis() {
  delete this;
}

CommandPluginBase* newModulePlugin() {
  return TavixStringCommandsPlugin::createInstance();
}
