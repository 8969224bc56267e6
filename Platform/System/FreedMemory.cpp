#include "Platform/System/FreedMemory.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

#include <malloc.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <utility>

namespace platform {

namespace {

struct State {
    std::mutex mutex;
    // When the pending give-back was asked for; a request long past it (its
    // queue went without running it) asks again.
    std::optional<std::chrono::steady_clock::time_point> scheduled;
    FreedMemory::GiveBack giveBack;
};

constexpr auto kStale = std::chrono::seconds(30);

State& freedMemoryState() {
    static State* s = new State;  // outlives the workers that may still run it
    return *s;
}

} // namespace

void FreedMemory::giveBackSoon() {
    State& s = freedMemoryState();
    {
        std::lock_guard lock(s.mutex);
        const auto now = std::chrono::steady_clock::now();
        if (s.scheduled && now - *s.scheduled < kStale) return;
        s.scheduled = now;
    }
    DispatchQueue::global(QualityOfService::utility)->asyncAfter(kDelaySeconds, [] {
        State& s = freedMemoryState();
        GiveBack giveBack;
        {
            std::lock_guard lock(s.mutex);
            s.scheduled.reset();
            giveBack = s.giveBack;
        }
        if (giveBack) giveBack();
        else ::malloc_trim(0);
    });
}

FreedMemory::GiveBack FreedMemory::setGiveBack(GiveBack giveBack) {
    State& s = freedMemoryState();
    std::lock_guard lock(s.mutex);
    return std::exchange(s.giveBack, std::move(giveBack));
}

} // namespace platform
