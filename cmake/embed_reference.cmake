# Writes the command reference (docs/commands.md) into a C++ source as one
# string, so that the console's .help shows it wherever the console runs.
# -DSOURCE=<the reference> -DOUTPUT=<the source to write>
# A script run with -P has the policies of the CMake the project asks for.
cmake_minimum_required(VERSION 3.25)
file(READ "${SOURCE}" text)
string(REPLACE "\\" "\\\\" text "${text}")
string(REPLACE "\"" "\\\"" text "${text}")
string(REPLACE "\n" "\\n\"\n    \"" text "${text}")
file(WRITE "${OUTPUT}.new"
     "// The command reference, made from docs/commands.md when the console is built.\n"
     "#include \"host/command_reference.h\"\n\nconst char kCommandReference[] =\n    \"${text}\";\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
