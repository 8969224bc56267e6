/*
 * Keeps the current queue and the main-loop flag in thread-local variables, which scope objects
 * set and put back on destruction. Scopes can nest, provided they end in reverse order on the
 * thread that made them.
 */
#include "Platform/Dispatch/DispatchContext.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"

namespace platform {

namespace {
thread_local DispatchQueue* tlsCurrentQueue = nullptr;
thread_local bool tlsDrivesMainLoop = false;
} // namespace

DispatchContext::QueueScope::QueueScope(DispatchQueue* queue) : previous_(tlsCurrentQueue) {
    tlsCurrentQueue = queue;
}

DispatchContext::QueueScope::~QueueScope() {
    tlsCurrentQueue = previous_;
}

DispatchContext::LoopScope::LoopScope(const RunLoop* loop)
    : previousDrivesMain_(tlsDrivesMainLoop), itemQueue_(nullptr) {
    // For any loop but the main one, the flag keeps its outer value and itemQueue_ stays null.
    auto main = RunLoop::mainIfExists();
    if (main && main.get() == loop) {
        tlsDrivesMainLoop = true;
        itemQueue_ = DispatchQueue::main().get();
    }
}

DispatchContext::LoopScope::~LoopScope() {
    tlsDrivesMainLoop = previousDrivesMain_;
}

DispatchQueue* DispatchContext::currentQueue() {
    return tlsCurrentQueue;
}

bool DispatchContext::drivesMainLoop() {
    return tlsDrivesMainLoop;
}

} // namespace platform
