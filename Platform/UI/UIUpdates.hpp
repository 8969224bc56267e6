#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Where views and controllers report that something a renderer shows has
// changed. A renderer installs one observer; it runs once on the next turn of
// the main queue after any number of changes. Main thread only.
class UIUpdates {
public:
    using Observer = std::function<void()>;

    // Called by every mutation of visible state.
    static void noteChange();
    // How many changes have been noted so far (a reader that polls compares it).
    static std::uint64_t changeCount();
    // A fresh, strictly increasing revision number.
    static std::uint64_t nextRevision();
    // Replaces the observer; nullptr removes it.
    static void setObserver(Observer observer);
    // Runs the observer now if a change is pending (renderers call it before painting).
    static void flush();
};

} // namespace platform
