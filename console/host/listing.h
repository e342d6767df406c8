// The identity of each loaded module's plug-in and every command's
// registration, as --list shows them: as text for a person, or as one JSON
// object with a member for each module.
#pragma once

#include "host/module_set.h"
#include "hstring.h"
#include "plugin_base.h"
#include "text/text_output.h"
#include "variable.h"

// The plug-in's identity strings, each by its key, in the order shown.
struct IdentityField {
  const char* key;
  HString (HomCorePluginBase::*value)();
};
inline constexpr IdentityField kIdentityFields[] = {
    {"maker", &HomCorePluginBase::getMakerName},
    {"publisher", &HomCorePluginBase::getPublisherName},
    {"buildDate", &HomCorePluginBase::getBuildDate},
    {"version", &HomCorePluginBase::getVersionString},
    {"name", &HomCorePluginBase::getPluginName},
    {"release", &HomCorePluginBase::getReleaseString},
};

// "integer", "string", "array of strings" or "none".
const char* typeName(Variable::VarType type);

// Each module's file name, identity and commands, one module after another.
void writePlainListing(TextOutput& out, ModuleSet& modules);
void writeJsonListing(TextOutput& out, ModuleSet& modules);
