#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace journeys {

// A program a journey runs beside the application (the X server, the
// Sandbox): its standard output comes to this process on a pipe, its errors
// go to a file of the run, and it ends with the test's process (stop(), the
// death of the test's process, or the end of the test's process group, which
// the test runner ends with the test; what it starts in turn ends so too). The pipe is read as the program writes,
// whether or not anyone waits for a line: a program that says more than a
// pipe holds while nobody asks (a screen announced at every step of a long
// run) goes on running instead of stopping at its next write, and every line
// it said is kept until a wait takes it.
class BackgroundProgram {
public:
    BackgroundProgram() = default;
    ~BackgroundProgram();
    BackgroundProgram(const BackgroundProgram&) = delete;
    BackgroundProgram& operator=(const BackgroundProgram&) = delete;

    // Starts `arguments` (the program first, found on PATH when it has no
    // slash); false with `why` when it cannot be started.
    bool start(const std::vector<std::string>& arguments, const std::filesystem::path& errors, std::string& why);
    // The first line of its standard output not taken yet that `wanted`
    // takes, within `seconds` (the lines before it are passed over).
    std::optional<std::string> awaitLine(const std::function<bool(const std::string&)>& wanted, double seconds);
    bool running();
    // The process, while it runs (-1 before its start and after its end).
    pid_t pid() const { return pid_; }
    // SIGTERM, then SIGKILL after a few seconds; waits for its end.
    void stop();

private:
    // What the program said that no wait has taken yet, shared with the reader.
    struct Output {
        std::mutex mutex;
        std::condition_variable grew;
        std::string pending;
        bool ended = false;  // every writer of the pipe has closed it
    };
    // The reader's loop: `pipe` into `output` until it ends or `wake` is told.
    static void readOutput(int pipe, int wake, const std::shared_ptr<Output>& output);
    // The reader stopped and the descriptors closed.
    void stopReading();

    pid_t pid_ = -1;
    int output_ = -1;
    int wake_ = -1;  // an event descriptor that ends the reader
    std::thread reader_;
    std::shared_ptr<Output> said_ = std::make_shared<Output>();
};

} // namespace journeys
