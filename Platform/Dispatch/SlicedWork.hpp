#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace platform {

// A long run of steps on the main queue, done a slice at a time: steps run
// back to back until a slice has taken its time, and the rest waits for a
// later turn of the queue, so that input and painting keep up meanwhile. The
// first slice runs at once (or, started later, at the queue's next turn).
// Starting again, cancelling, or the work going stops the steps left.
class SlicedWork {
public:
    // The time a slice takes at most (beyond the step that ends it), in seconds.
    static constexpr double kSliceSeconds = 0.02;

    explicit SlicedWork(double sliceSeconds = kSliceSeconds);
    ~SlicedWork();
    SlicedWork(const SlicedWork&) = delete;
    SlicedWork& operator=(const SlicedWork&) = delete;

    // Runs step(0) … step(count - 1) in order, then `done` (when given).
    void start(std::size_t count, std::function<void(std::size_t)> step, std::function<void()> done = {});
    // The same from the queue's next turn on: the work that asked for it ends first.
    void startLater(std::size_t count, std::function<void(std::size_t)> step, std::function<void()> done = {});
    void cancel();
    // Whether steps of the last start are still to run.
    bool isRunning() const;

private:
    struct Run;
    std::shared_ptr<Run> begin(std::size_t count, std::function<void(std::size_t)> step, std::function<void()> done);
    static void runSlice(const std::shared_ptr<Run>& run);
    static void runLater(const std::shared_ptr<Run>& run);

    double sliceSeconds_;
    std::shared_ptr<Run> current_;
};

} // namespace platform
