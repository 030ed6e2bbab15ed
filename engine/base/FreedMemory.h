#pragma once

namespace eng {

// The C library keeps the memory the program frees, for its next allocations, and the
// system goes on counting it as the program's. Once a screen has gone with its pictures,
// giving that back keeps the game's footprint to what the screen on stage needs.
class FreedMemory {
public:
    // Hands the free parts of the heap back to the system where the C library can
    // (glibc); elsewhere it does nothing.
    static void giveBack();
};

}  // namespace eng
