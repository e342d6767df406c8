// Ctrl-C and a closing terminal at the prompt. Ctrl-C drops the line being
// typed and gives a new prompt; the session goes on. When the terminal goes
// away, reading ends instead of the process.
#pragma once

// Catches the interrupt and hang-up signals from now on; a read that waits
// for the terminal then returns early with EINTR.
void watchInterrupts();

// Whether Ctrl-C was pressed since the last call.
bool takeInterrupt();
