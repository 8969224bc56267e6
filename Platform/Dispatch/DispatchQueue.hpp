#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class RunLoop;

enum class QualityOfService { userInteractive, userInitiated, defaultQoS, utility, background };

// A queue of work items, as the phone's dispatch queues:
//  - main(): serial, drained by the process's main RunLoop;
//  - global(qos): concurrent, backed by a thread pool (in tests backed by the
//    TestRunLoop, see RunLoop::setMain);
//  - makeSerial(label): serial, FIFO, one item at a time on pool threads.
// Work submitted with async() never runs inside the async() call itself.
class DispatchQueue : public std::enable_shared_from_this<DispatchQueue> {
public:
    using Work = std::function<void()>;

    virtual ~DispatchQueue() = default;

    virtual void async(Work work) = 0;
    // Runs work after `seconds` (measured on Clock::current()->monotonicSeconds()).
    virtual void asyncAfter(double seconds, Work work) = 0;
    virtual const std::string& label() const = 0;
    virtual bool isMain() const { return false; }

    static std::shared_ptr<DispatchQueue> main();
    static std::shared_ptr<DispatchQueue> global(QualityOfService qos = QualityOfService::defaultQoS);
    static std::shared_ptr<DispatchQueue> makeSerial(const std::string& label);

    // The queue whose work item is running on this thread, or nullptr when the
    // thread runs no queue's work (a plain std::thread, or main() before the run loop
    // starts). Network answers are posted back to this queue (or main when null).
    static std::shared_ptr<DispatchQueue> current();
    // current(), falling back to main().
    static std::shared_ptr<DispatchQueue> currentOrMain();
    // True while running a work item of the main queue (or on the thread that
    // drives the main RunLoop).
    static bool isMainThread();
};

} // namespace platform
