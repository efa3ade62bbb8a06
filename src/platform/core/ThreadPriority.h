#pragma once

namespace Platform {

// Lets the calling thread yield to the program's other threads and to other programs, for
// background work nobody waits for. It stays able to run whenever a core is free: unlike the
// system's "idle" class, which a loaded machine may starve for minutes and which an ordinary
// account cannot leave again. Best effort; false when the system refused.
bool LowerThisThreadPriority();

} // namespace Platform
