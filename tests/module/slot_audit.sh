#!/usr/bin/env bash
# Compiles the host headers and the module's classes for the Microsoft C++ ABI
# and compares every class's virtual table slots with slot_table.txt: hosts
# call the plug-in and the commands through these slots.
set -euo pipefail
source "$(dirname "$0")/abi_probe.sh"

# The probe makes the compiler lay out the virtual table of every class a host
# calls through, by calling one virtual operation through a pointer of each.
probe='
#include "extras/string_extras_plugin.h"
#include "plugin/string_commands_plugin.h"
template <class T> void layOut(T* object) { object->getRuntimeClass(); }
void layOutAll(HObject* a, Command* b, HomCorePluginBase* c, CommandPluginBase* d,
               TavixStringCommandsPlugin* e, TavixStringExtrasPlugin* f, Variable* r) {
  layOut(a), layOut(b), layOut(c), layOut(d);
  // every command the modules list
  for (Command* (*create)() : ModuleCommands::kCreate) create();
  for (Command* (*create)() : ExtrasCommands::kCreate) create();
  e->deleteThis(), f->deleteThis();  // the plug-ins override no getRuntimeClass
  r->getType();
}'
dump=$(compileProbe microsoft -fdump-vtable-layouts)

# One line per slot: class, slot, the qualified operation (and "pure").
actual=$(printf '%s\n' "$dump" | awk '
  /^VFTable for / { n = split($0, q, "\047"); cls = q[n - 1]; if (cls ~ /^(Command|Plugin)Frame$/) cls = ""; next }
  /^$/ { cls = ""; next }
  cls != "" && /^ *[0-9]+ \| / {
    slot = $1
    entry = $0; sub(/^ *[0-9]+ \| /, "", entry)
    name = entry; sub(/\(.*/, "", name); n = split(name, w, " "); name = w[n]
    sub(/^\*/, "", name)
    print cls, slot, name (entry ~ /\[pure\]/ ? " pure" : "")
  }' | sort -u -k1,1 -k2,2n)
# The command classes are those whose table CommandFrame<Self> lays out, the
# plug-in classes those whose table PluginFrame<Self> does; the table's
# COMMAND and PLUGIN rows hold for each of them.
frames() { grep -o "in '$1' in '[A-Za-z]*'" <<<"$dump" | cut -d"'" -f4 | sort -u; }
commands=$(frames CommandFrame)
plugins=$(frames PluginFrame)
rows=$(sed -e '/^#/d' -e '/^$/d' "$here/slot_table.txt")
expected=$({
  grep -v -e '^COMMAND ' -e '^PLUGIN ' <<<"$rows"
  for command in $commands; do grep '^COMMAND ' <<<"$rows" | sed "s/COMMAND/$command/g"; done
  for plugin in $plugins; do grep '^PLUGIN ' <<<"$rows" | sed "s/PLUGIN/$plugin/g"; done
} | sort -u -k1,1 -k2,2n)

if ! differences=$(diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual")); then
  echo "slot audit failed (< expected, > built):"
  printf '%s\n' "$differences" | grep '^[<>]'
  exit 1
fi
echo "slot audit passed: $(printf '%s\n' "$actual" | wc -l) slots in $(printf '%s\n' "$actual" | cut -d' ' -f1 | sort -u | wc -l) classes, $(wc -w <<<"$commands") of them commands and $(wc -w <<<"$plugins") plug-ins"
