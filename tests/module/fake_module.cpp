// A module that fails a host's loading in one way, chosen when it is built
// (FAKE_FAULT): it lacks getPlugin, tells another interface version, holds
// no plug-in, or gives none for index 0.
#include "frame/plugin_export.h"
#include "plugin_exports.h"

extern "C" {

TAVIX_PLUGIN_EXPORT int apiVersion() {
  return FAKE_FAULT == 1 ? 0x70000 : kPluginApiVersion;
}

TAVIX_PLUGIN_EXPORT int getNumPlugins() {
  return FAKE_FAULT == 2 ? 0 : 1;
}

#if FAKE_FAULT != 0
TAVIX_PLUGIN_EXPORT CommandPluginBase* getPlugin(int /*index*/) {
  return nullptr;
}
#endif

}  // extern "C"
