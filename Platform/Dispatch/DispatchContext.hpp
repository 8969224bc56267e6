#pragma once

namespace platform {

class DispatchQueue;
class RunLoop;

// Per-thread dispatch state: the queue whose item is running, and whether the
// thread is driving the main run loop.
class DispatchContext {
public:
    // Marks `queue` as the current queue of this thread for the scope's lifetime.
    class QueueScope {
    public:
        explicit QueueScope(DispatchQueue* queue);
        ~QueueScope();
        QueueScope(const QueueScope&) = delete;
        QueueScope& operator=(const QueueScope&) = delete;

    private:
        DispatchQueue* previous_;
    };

    // Marks this thread as driving `loop`; items it runs directly (not through
    // a queue) then report main() as current when `loop` is the main loop.
    class LoopScope {
    public:
        explicit LoopScope(const RunLoop* loop);
        ~LoopScope();
        LoopScope(const LoopScope&) = delete;
        LoopScope& operator=(const LoopScope&) = delete;
        // The queue a loop item runs under (main() or nullptr).
        DispatchQueue* itemQueue() const { return itemQueue_; }

    private:
        bool previousDrivesMain_;
        DispatchQueue* itemQueue_;
    };

    static DispatchQueue* currentQueue();
    static bool drivesMainLoop();
};

} // namespace platform
