// The plug-in's identity and every command's registration, as --list shows
// them: as text for a person, or as one JSON object.
#pragma once

#include "host/plugin_session.h"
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

void writePlainListing(TextOutput& out, PluginSession& session);
void writeJsonListing(TextOutput& out, PluginSession& session);
