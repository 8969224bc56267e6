#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/OutlineRenderer.hpp"

namespace platform {
class Timer;
class Window;
} // namespace platform

namespace veltro {

// The application worked from a terminal: once the window's outline has
// stayed the same for a moment it prints it with a number in front of each
// thing a person can do (OutlineRenderer::renderNumbered) and a prompt, and
// takes one line of input at a time: a number acts (through UIDriver, as a
// click does), and an act that needs text (a field, a picker, stars) asks for
// it on the next line. An empty line prints the screen again. Lines typed
// ahead wait until the screen they are meant for has been printed. Main thread
// only; it looks at the window and the input on a main-queue timer.
class TerminalSession : public std::enable_shared_from_this<TerminalSession> {
public:
    using Output = std::function<void(const std::string& text)>;

    static constexpr double kPollSeconds = 0.05;
    // The outline is printed once it has stayed the same this long.
    static constexpr double kQuietSeconds = 0.5;
    // Without a change noted by the views, the outline is made again this often.
    static constexpr double kRenderAnywaySeconds = 1.0;
    // The longest line a terminal passes on: its line buffer (4,096 bytes)
    // less the line's end. Further characters typed on the line are dropped.
    static constexpr std::size_t kTerminalLineBytes = 4095;

    TerminalSession(std::shared_ptr<platform::Window> window, Output output);
    ~TerminalSession();

    // Reads lines from `inputFd` (left open; when it is a terminal its echo is
    // off while a secret is typed). `finished` runs once, when the input has
    // ended and the screen has settled.
    void start(int inputFd, std::function<void()> finished);
    void stop();
    // Reads the input and looks at the window now (the timer does this by itself).
    void check();

    // The outline printed last, with its numbered acts.
    const platform::OutlineRenderer::Numbered& printed() const { return printed_; }

private:
    void readInput();
    void take(const std::string& line);
    void act(const platform::OutlineAction& action, const std::string& text);
    void print(const platform::OutlineRenderer::Numbered& shown);
    void setEcho(bool on);
    bool inputIsTerminal() const;
    void finish();

    std::shared_ptr<platform::Window> window_;
    Output output_;
    std::shared_ptr<platform::Timer> timer_;
    std::function<void()> finished_;
    int inputFd_ = -1;
    bool inputEnded_ = false;
    std::string partial_;
    std::deque<std::string> lines_;
    std::optional<platform::OutlineRenderer::Numbered> rendered_;
    std::uint64_t renderedChanges_ = 0;
    double renderedAt_ = 0;
    std::string latest_;
    double changedAt_ = 0;
    double actedAt_ = 0;
    platform::OutlineRenderer::Numbered printed_;
    bool hasPrinted_ = false;
    bool reprint_ = false;
    bool promptDue_ = false;
    // The act waiting for its text (the screen is not printed meanwhile).
    std::optional<platform::OutlineAction> asking_;
    std::size_t askingNumber_ = 0;  // its place in the printed acts, from 0
    bool echoOff_ = false;
    // Whether the terminal echoed before the echo was turned off.
    bool echoedBefore_ = true;
};

} // namespace veltro
