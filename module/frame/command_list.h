// A module's commands as a list of classes, in the order the host lists
// them: one function per class that makes a new object of it. The plug-in
// creates its commands from its list, and the slot audit lays out every
// class a list names.
#pragma once

#include "command.h"

template <class CommandClass>
Command* createCommand() {
  return new CommandClass();
}

template <class... Commands>
struct CommandList {
  static constexpr Command* (*const kCreate[])() = {&createCommand<Commands>...};
};
