#pragma once

#include <functional>

namespace platform {

// The heap keeps the pages of what the program freed for its next
// allocations; after a long page goes (tens of thousands of views) that is
// hundreds of megabytes the program no longer needs. Asked after a screen
// has left, the free pages go back to the system a moment later, on a
// worker, once what the screen left behind has been freed too.
class FreedMemory {
public:
    // How long after the first request the pages go back; requests meanwhile join it.
    static constexpr double kDelaySeconds = 1.0;

    static void giveBackSoon();

    // What giving the pages back does (tests count it); empty restores the
    // heap's own. Returns the one replaced.
    using GiveBack = std::function<void()>;
    static GiveBack setGiveBack(GiveBack giveBack);
};

} // namespace platform
