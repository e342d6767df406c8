# Writes the command reference (docs/commands.md) into a C++ source as one
# string, so that the console's .help shows it wherever the console runs.
# -DSOURCE=<the reference> -DOUTPUT=<the source to write>
file(READ "${SOURCE}" text)
string(REPLACE "\\" "\\\\" text "${text}")
string(REPLACE "\"" "\\\"" text "${text}")
string(REPLACE "\n" "\\n\"\n    \"" text "${text}")
file(WRITE "${OUTPUT}.new"
     "// The command reference, made from docs/commands.md when the console is built.\n"
     "#include \"host/command_reference.h\"\n\nconst char kCommandReference[] =\n    \"${text}\";\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
