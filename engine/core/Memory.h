#pragma once
// How the process hands memory back to the system. Pictures come and go with the screens, tens of megabytes
// at a time; left to itself the C library serves them from its heap after the first one is freed, and the
// holes they leave keep the memory resident long after the screen that used them is gone.

namespace engine::memory {

// Blocks at least this large are mapped from the system on their own and unmapped when freed.
constexpr unsigned long kOwnMappingBytes = 1024 * 1024;

// Makes large blocks (decoded pictures, the GL driver's copies of them, sounds) separate mappings. Once, at
// start; later calls change nothing.
void tune();
// Returns the heap's free pages to the system, after a change of screen has freed what the old one held.
void releaseFreed();

}  // namespace engine::memory
