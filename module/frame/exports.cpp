// The functions the host finds by name when it loads a module.
#include "frame/module_plugin.h"
#include "frame/plugin_export.h"
#include "plugin_base.h"

namespace {

// The plug-in interface version the modules are built for.
constexpr int kApiVersion = 0x80000;

}  // namespace

extern "C" {

TAVIX_PLUGIN_EXPORT int apiVersion() {
  return kApiVersion;
}

TAVIX_PLUGIN_EXPORT bool isDebug() {
  return false;
}

TAVIX_PLUGIN_EXPORT int getNumPlugins() {
  return 1;
}

TAVIX_PLUGIN_EXPORT CommandPluginBase* getPlugin(int index) {
  return index == 0 ? newModulePlugin() : nullptr;
}

TAVIX_PLUGIN_EXPORT bool isRuvan() {
  return false;
}

}  // extern "C"
