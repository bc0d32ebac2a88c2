#pragma once

// Makes the shell's windows known to the shared helpers: the main window (to lock) and the rules
// viewer, which the games reach only through those helpers; and has faces shown small keep a corner
// index that reads.
namespace shell {
void connect();
}  // namespace shell
