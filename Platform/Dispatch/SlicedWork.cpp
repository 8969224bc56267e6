/*
 * Runs numbered steps on the calling thread until a time budget is spent, then posts the rest to
 * the main run loop. begin() replaces the run in current_, runSlice() does the steps and
 * runLater() carries the same Run to a later turn. The cancelled flag stops a run that is on the
 * stack, and dropping current_ lets a posted one expire.
 */
#include "Platform/Dispatch/SlicedWork.hpp"

#include "Platform/Dispatch/RunLoop.hpp"

#include <chrono>
#include <utility>

namespace platform {

struct SlicedWork::Run {
    std::size_t count = 0;
    std::size_t next = 0;
    double sliceSeconds = kSliceSeconds;
    std::function<void(std::size_t)> step;
    std::function<void()> done;
    bool cancelled = false;
};

SlicedWork::SlicedWork(double sliceSeconds) : sliceSeconds_(sliceSeconds) {}

SlicedWork::~SlicedWork() { cancel(); }

std::shared_ptr<SlicedWork::Run> SlicedWork::begin(std::size_t count, std::function<void(std::size_t)> step,
                                                   std::function<void()> done) {
    cancel();
    auto run = std::make_shared<Run>();
    run->count = count;
    run->sliceSeconds = sliceSeconds_;
    run->step = std::move(step);
    run->done = std::move(done);
    current_ = run;
    return run;
}

void SlicedWork::start(std::size_t count, std::function<void(std::size_t)> step, std::function<void()> done) {
    runSlice(begin(count, std::move(step), std::move(done)));
}

void SlicedWork::startLater(std::size_t count, std::function<void(std::size_t)> step, std::function<void()> done) {
    runLater(begin(count, std::move(step), std::move(done)));
}

// The next slice at a later turn; held weakly, so a cancelled or dropped run stops there.
void SlicedWork::runLater(const std::shared_ptr<Run>& run) {
    std::weak_ptr<Run> weak = run;
    RunLoop::main()->post([weak] {
        if (auto later = weak.lock(); later && !later->cancelled) runSlice(later);
    });
}

void SlicedWork::cancel() {
    if (!current_) return;
    current_->cancelled = true;
    current_.reset();
}

bool SlicedWork::isRunning() const { return current_ && !current_->cancelled && current_->next < current_->count; }

void SlicedWork::runSlice(const std::shared_ptr<Run>& run) {
    // Real time: a slice is about what a person waits for, whatever clock the program runs on.
    const auto started = std::chrono::steady_clock::now();
    const auto budget = std::chrono::duration<double>(run->sliceSeconds);
    while (!run->cancelled && run->next < run->count) {
        run->step(run->next++);
        // The step may have cancelled its run or destroyed the SlicedWork, so only `run`, kept
        // alive by the caller, is touched from here on.
        if (run->cancelled || run->next >= run->count) break;
        // With a budget of 0.02 s and steps of 8 ms the checks see about 8, 16 and 24 ms, so the
        // slice ends after its third step.
        if (std::chrono::steady_clock::now() - started >= budget) {
            runLater(run);
            return;
        }
    }
    if (run->cancelled) return;
    // Finished: `done` runs once, after the last step.
    auto done = std::move(run->done);
    // The finished run stays in current_, so its closures are cleared to free what they hold. A
    // count of 0 comes straight here, and `done` still runs.
    run->done = nullptr;
    run->step = nullptr;
    if (done) done();
}

} // namespace platform
