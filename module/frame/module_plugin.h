// The plug-in a module's getPlugin(0) hands out: each module defines this one
// function, which makes a new object of its plug-in class.
#pragma once

#include "plugin_base.h"

CommandPluginBase* newModulePlugin();
