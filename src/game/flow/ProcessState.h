#pragma once

namespace splurge {

// The game's process-wide state. A game manager's start clears the caches that belong to a scene
// (loaded assets, the language table); a new process also starts with the splash not yet shown, a
// save counter of 0 and no save-event handlers, and with its outside services not yet started. Tests that
// play several processes in one call ResetProcessState between them.
void ResetProcessState();

}  // namespace splurge
