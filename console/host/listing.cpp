/*
 * Renders every loaded module's file name, plug-in identity strings, API version and each
 * command's registration, either as indented text for a person or as a single JSON object. Both
 * listings walk the ModuleSet by index and pass each module with its path to a per-module writer.
 * Each writer reads the identity through the member-function pointers in kIdentityFields, so both
 * forms show the same keys in the same order. The JSON writer places its own separators, so each
 * loop decides from its index whether a comma goes first.
 */
#include "host/listing.h"

#include "text/json_text.h"
#include "text/text_escape.h"
#include "text/value_text.h"

// Any value not listed, TypeNone included, falls through to the shared "none" below.
const char* typeName(Variable::VarType type) {
  switch (type) {
    case Variable::TypeInt:
      return "integer";
    case Variable::TypeString:
      return "string";
    case Variable::TypeStringArray:
      return "array of strings";
    case Variable::TypeNone:
      break;
  }
  return "none";
}

namespace {

// A module block starts with its file name only, escaped, and each command in it is set off by a
// blank line.
void writePlainModule(TextOutput& out, PluginSession& module, const char* path) {
  out << "module: ";
  writeText(out, fileNameOf(path), Escaping::Message);
  out << '\n';
  for (const IdentityField& field : kIdentityFields) {
    out << field.key << ": ";
    // Calls the identity getter through the member pointer on this module's plug-in; the string is
    // escaped like a message.
    writeText(out, (module.plugin().*field.value)(), Escaping::Message);
    out << '\n';
  }
  out << "apiVersion: " << module.apiVersion() << '\n';
  for (int i = 0; i < module.commandCount(); ++i) {
    const Command& command = module.command(i);
    HString syntax;
    command.getArgSyntaxString(syntax);
    // Writes the zero-based position, the name, the category in parentheses, the description and a
    // usage line built from the command's own syntax string.
    out << '\n'
        << i << ' ' << command.getName() << " (" << command.getCategory()
        << "): " << command.getDescription() << "\n  usage: " << command.getName() << ' '
        << syntax.GetStr();
    // The "options:" header goes out only before the first option, so a command with none has no
    // such line; options a (with value) and b give "  options: -a VALUE -b".
    for (int o = 0; o < command.getNumOptions(); ++o) {
      out << (o == 0 ? "\n  options:" : "") << " -" << command.getOption(o)->getName()
          << (command.getOption(o)->takesValue() ? " VALUE" : "");
    }
    // The return type is written both as a readable name and as its raw enum number.
    out << "\n  returns: " << typeName(command.getReturnType()) << " ("
        << static_cast<int>(command.getReturnType())
        << "), canExecuteSolo: " << boolText(command.canExecuteSolo()) << '\n';
  }
}

void writeJsonModule(TextOutput& out, PluginSession& module, const char* path) {
  out << '{';
  writeJsonMember(out, "module", fileNameOf(path));
  out << ", \"plugin\": {";
  for (const IdentityField& field : kIdentityFields) {
    writeJsonMember(out, field.key, (module.plugin().*field.value)());
    // Every identity member is followed by a comma, since apiVersion always closes the plug-in
    // object and so no trailing comma is left.
    out << ", ";
  }
  out << "\"apiVersion\": " << module.apiVersion() << "}, \"commands\": [";
  for (int i = 0; i < module.commandCount(); ++i) {
    const Command& command = module.command(i);
    HString syntax;
    command.getArgSyntaxString(syntax);
    // The first command gets no leading comma; position is the index in the module's registration
    // order.
    out << (i == 0 ? "" : ", ") << "{\"position\": " << i << ", ";
    writeJsonMember(out, "name", command.getName());
    out << ", ";
    writeJsonMember(out, "category", command.getCategory());
    out << ", ";
    writeJsonMember(out, "description", command.getDescription());
    out << ", \"options\": [";
    for (int o = 0; o < command.getNumOptions(); ++o) {
      out << (o == 0 ? "" : ", ") << '{';
      writeJsonMember(out, "name", command.getOption(o)->getName());
      out << ", \"takesValue\": " << boolText(command.getOption(o)->takesValue()) << '}';
    }
    out << "], ";
    writeJsonMember(out, "syntax", syntax);
    // In JSON the return type is given only as its number.
    out << ", \"returnType\": " << static_cast<int>(command.getReturnType())
        << ", \"canExecuteSolo\": " << boolText(command.canExecuteSolo()) << '}';
  }
  out << "]}";
}

}  // namespace

// Modules are separated by a single blank line, with none before the first.
void writePlainListing(TextOutput& out, ModuleSet& modules) {
  for (int m = 0; m < modules.moduleCount(); ++m) {
    if (m > 0) out << '\n';
    writePlainModule(out, modules.module(m), modules.path(m));
  }
}

// An empty set still writes a complete object, {"modules": []}, followed by a newline.
void writeJsonListing(TextOutput& out, ModuleSet& modules) {
  out << "{\"modules\": [";
  for (int m = 0; m < modules.moduleCount(); ++m) {
    if (m > 0) out << ", ";
    writeJsonModule(out, modules.module(m), modules.path(m));
  }
  out << "]}\n";
}
