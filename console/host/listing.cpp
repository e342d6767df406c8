#include "host/listing.h"

#include "text/text_escape.h"
#include "text/value_text.h"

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

void writePlainListing(TextOutput& out, PluginSession& session) {
  for (const IdentityField& field : kIdentityFields) {
    out << field.key << ": ";
    writeText(out, (session.plugin().*field.value)(), Escaping::Message);
    out << '\n';
  }
  out << "apiVersion: " << session.apiVersion() << '\n';
  for (int i = 0; i < session.commandCount(); ++i) {
    const Command& command = session.command(i);
    HString syntax;
    command.getArgSyntaxString(syntax);
    out << '\n'
        << i << ' ' << command.getName() << " (" << command.getCategory()
        << "): " << command.getDescription() << "\n  usage: " << command.getName() << ' '
        << syntax.GetStr();
    for (int o = 0; o < command.getNumOptions(); ++o) {
      out << (o == 0 ? "\n  options:" : "") << " -" << command.getOption(o)->getName()
          << (command.getOption(o)->takesValue() ? " VALUE" : "");
    }
    out << "\n  returns: " << typeName(command.getReturnType()) << " ("
        << static_cast<int>(command.getReturnType())
        << "), canExecuteSolo: " << boolText(command.canExecuteSolo()) << '\n';
  }
}

void writeJsonListing(TextOutput& out, PluginSession& session) {
  out << "{\"plugin\": {";
  for (const IdentityField& field : kIdentityFields) {
    out << '"' << field.key << "\": ";
    writeText(out, (session.plugin().*field.value)(), Escaping::Json);
    out << ", ";
  }
  out << "\"apiVersion\": " << session.apiVersion() << "}, \"commands\": [";
  for (int i = 0; i < session.commandCount(); ++i) {
    const Command& command = session.command(i);
    HString syntax;
    command.getArgSyntaxString(syntax);
    out << (i == 0 ? "" : ", ") << "{\"position\": " << i << ", \"name\": ";
    writeText(out, command.getName(), Escaping::Json);
    out << ", \"category\": ";
    writeText(out, command.getCategory(), Escaping::Json);
    out << ", \"description\": ";
    writeText(out, command.getDescription(), Escaping::Json);
    out << ", \"options\": [";
    for (int o = 0; o < command.getNumOptions(); ++o) {
      out << (o == 0 ? "" : ", ") << "{\"name\": ";
      writeText(out, command.getOption(o)->getName(), Escaping::Json);
      out << ", \"takesValue\": " << boolText(command.getOption(o)->takesValue()) << '}';
    }
    out << "], \"syntax\": ";
    writeText(out, syntax, Escaping::Json);
    out << ", \"returnType\": " << static_cast<int>(command.getReturnType())
        << ", \"canExecuteSolo\": " << boolText(command.canExecuteSolo()) << '}';
  }
  out << "]}\n";
}
