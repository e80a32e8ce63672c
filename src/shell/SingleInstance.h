#pragma once

// Holds the program's lock in the user's runtime folder for the whole run.
namespace SingleInstance {

// True when another copy holds the lock. A lock left by a crashed copy is
// taken over; a runtime folder that can't be written lets the program run.
bool AnotherCopyRunning();
// Gives the lock back (tests start several programs in one process).
void Release();

}  // namespace SingleInstance
