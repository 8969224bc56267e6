#include "Platform/Dispatch/RunLoop.hpp"

#include <mutex>

namespace platform {

namespace {

struct LoopSlot {
    std::mutex mutex;
    std::shared_ptr<RunLoop> loop;
};

// Never destroyed: work posted during static destruction must find a loop.
LoopSlot& loopSlot() {
    static LoopSlot* slot = new LoopSlot;
    return *slot;
}

} // namespace

std::shared_ptr<RunLoop> RunLoop::main() {
    LoopSlot& slot = loopSlot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    if (!slot.loop) {
        slot.loop = std::make_shared<SystemRunLoop>();
    }
    return slot.loop;
}

std::shared_ptr<RunLoop> RunLoop::mainIfExists() {
    LoopSlot& slot = loopSlot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    return slot.loop;
}

void RunLoop::setMain(std::shared_ptr<RunLoop> loop) {
    LoopSlot& slot = loopSlot();
    std::shared_ptr<RunLoop> previous;
    {
        std::lock_guard<std::mutex> lock(slot.mutex);
        previous = std::move(slot.loop);
        slot.loop = std::move(loop);
    }
    // `previous` (and the work it still holds) is released outside the lock.
}

} // namespace platform
