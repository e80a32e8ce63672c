#pragma once

// Holds the program's lock for the whole run: a kernel lock on a file in the
// user's runtime folder, which the system gives back when the process ends in
// any way. What the file holds does not matter.
namespace SingleInstance {

// True when another copy holds the lock. A runtime folder that can't be
// written lets the program run.
bool AnotherCopyRunning();
// Gives the lock back at once; the file stays, so no copy ever locks a file
// that another has just removed.
void Release();

}  // namespace SingleInstance
