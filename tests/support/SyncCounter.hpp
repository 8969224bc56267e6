#pragma once

#include <unistd.h>

#include <atomic>

#include "Platform/System/AtomicFile.hpp"

namespace testsupport {

// While alive, counts the flushes to disk that atomic file writes make (they
// still reach the disk).
class SyncCounter {
public:
    SyncCounter() : previous_(platform::AtomicFile::setSyncFunction(&counting)) { count_ = 0; }
    ~SyncCounter() { platform::AtomicFile::setSyncFunction(previous_); }
    SyncCounter(const SyncCounter&) = delete;
    SyncCounter& operator=(const SyncCounter&) = delete;

    int count() const { return count_.load(); }

private:
    static int counting(int fd) {
        ++count_;
        return ::fsync(fd);
    }

    static inline std::atomic<int> count_{0};
    platform::AtomicFile::SyncFunction previous_;
};

} // namespace testsupport
