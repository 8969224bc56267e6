#include "CorvanaApp/Carrier/App/TerminalSession.hpp"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <iterator>
#include <string>
#include <utility>

#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/UI/UIUpdates.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {

constexpr const char* kTerminalPrompt = "> ";

std::string terminalTrimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

double terminalNow() { return platform::Clock::current()->monotonicSeconds(); }

// While a secret is typed the terminal's echo is off; a signal that ends the
// program meanwhile (a hang-up, a quit) first gives the terminal its settings back.
constexpr int kTerminalEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
volatile sig_atomic_t terminalEchoOffFd = -1;
termios terminalSettingsBefore{};
struct sigaction terminalHandlersBefore[std::size(kTerminalEndingSignals)];

void terminalGiveBackAndEnd(int signal) {
    if (const int fd = terminalEchoOffFd; fd >= 0) ::tcsetattr(fd, TCSANOW, &terminalSettingsBefore);
    ::raise(signal);  // the handler was reset: the signal's own action now
}

void terminalGuardEnding(int fd, const termios& before) {
    terminalSettingsBefore = before;
    terminalEchoOffFd = fd;
    struct sigaction guard {};
    guard.sa_handler = terminalGiveBackAndEnd;
    sigemptyset(&guard.sa_mask);
    guard.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(kTerminalEndingSignals); ++i) {
        ::sigaction(kTerminalEndingSignals[i], nullptr, &terminalHandlersBefore[i]);
        // A signal the program was started to ignore stays ignored; one the
        // program answers itself (Ctrl-C, TerminalInterrupt) ends it, if at
        // all, through the session's own end, which gives the echo back.
        if (terminalHandlersBefore[i].sa_handler == SIG_DFL) ::sigaction(kTerminalEndingSignals[i], &guard, nullptr);
    }
}

void terminalUnguardEnding() {
    terminalEchoOffFd = -1;
    for (std::size_t i = 0; i < std::size(kTerminalEndingSignals); ++i) {
        ::sigaction(kTerminalEndingSignals[i], &terminalHandlersBefore[i], nullptr);
    }
}

// Why an act was not done, as the person at the terminal reads it: the
// driver's own reason names views and classes for the developer, so the
// person hears the kind of refusal in the device's language.
std::string terminalRefusalKey(platform::Refusal refusal) {
    using platform::Refusal;
    switch (refusal) {
    case Refusal::missing: return "Terminal.Refusal.Missing";
    case Refusal::notInWindow:
    case Refusal::windowNotShown:
    case Refusal::hidden:
    case Refusal::transparent:
    case Refusal::screenNotShown: return "Terminal.Refusal.NotShown";
    case Refusal::interactionDisabled:
    case Refusal::disabled: return "Terminal.Refusal.Unavailable";
    case Refusal::coveredByScreen:
    case Refusal::coveredByOverlay:
    case Refusal::underPushedScreen:
    case Refusal::unselectedTab: return "Terminal.Refusal.Covered";
    case Refusal::notFound: return "Terminal.Refusal.NotFound";
    case Refusal::outOfRange: return "Terminal.Refusal.OutOfRange";
    case Refusal::declined: return "Terminal.Refusal.Declined";
    case Refusal::noAction: return "Terminal.Refusal.NoAction";
    case Refusal::notEditable: return "Terminal.Refusal.NotEditable";
    case Refusal::timedOut: return "Terminal.Refusal.TimedOut";
    case Refusal::none:
    case Refusal::unavailable: break;
    }
    return "Terminal.Refusal.CannotHere";
}

} // namespace

TerminalSession::TerminalSession(std::shared_ptr<platform::Window> window, Output output)
    : window_(std::move(window)), output_(std::move(output)) {}

TerminalSession::~TerminalSession() {
    stop();
    setEcho(true);
}

void TerminalSession::start(int inputFd, std::function<void()> finished) {
    inputFd_ = inputFd;
    finished_ = std::move(finished);
    changedAt_ = terminalNow();
    output_(getLocalizedString("Terminal.Intro") + "\n");
    std::weak_ptr<TerminalSession> weakSelf = weak_from_this();
    timer_ = platform::Timer::scheduled(kPollSeconds, true, [weakSelf](platform::Timer&) {
        if (auto self = weakSelf.lock()) self->check();
    });
}

void TerminalSession::stop() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

void TerminalSession::check() {
    readInput();
    if (!window_) return;
    const double now = terminalNow();
    // The outline is made again only after the views changed (and now and then all the same).
    // A line waiting to be taken is taken on the window as it is now.
    const auto changes = platform::UIUpdates::changeCount();
    if (!rendered_ || changes != renderedChanges_ || now - renderedAt_ >= kRenderAnywaySeconds || !lines_.empty()) {
        rendered_ = platform::OutlineRenderer::renderNumbered(*window_);
        renderedChanges_ = changes;
        renderedAt_ = now;
        if (rendered_->text != latest_) {
            latest_ = rendered_->text;
            changedAt_ = now;
        }
    }
    const auto& shown = *rendered_;
    if (asking_) {
        if (!lines_.empty()) {
            auto action = std::move(*asking_);
            asking_.reset();
            // The text goes to what is now in the asking act's place.
            if (shown.text == printed_.text && askingNumber_ < shown.actions.size()) {
                action = shown.actions[askingNumber_];
            }
            const auto text = lines_.front();
            lines_.pop_front();
            if (action.secret) {
                setEcho(true);
                output_("\n");  // the Enter was not echoed either
            }
            // A terminal passes at most so many bytes of a line and drops the
            // rest: a line that long may have lost its end, so it is not taken.
            if (inputIsTerminal() && text.size() >= kTerminalLineBytes) {
                output_(getLocalizedString("Terminal.NotDone") +
                        StringFormatting::format(getLocalizedString("Terminal.LineCut"),
                                                 {std::to_string(kTerminalLineBytes)}) +
                        "\n");
                actedAt_ = terminalNow();
                promptDue_ = true;
                return;
            }
            act(action, text);
            return;
        }
        if (!inputEnded_) return;
        // The input ended before the text came: nothing is done, and the person is told so.
        if (asking_->secret) output_("\n");
        output_(StringFormatting::format(getLocalizedString("Terminal.InputEndedKept"), {asking_->label}) + "\n");
        asking_.reset();
        setEcho(true);
    }
    // The screen is still changing, or an act has just been done.
    if (now - std::max(changedAt_, actedAt_) < kQuietSeconds) return;
    if (!hasPrinted_ || reprint_ || shown.text != printed_.text) {
        print(shown);
    } else {
        // The screen may have made its views again with the same text: a
        // number printed acts on the view now in its place.
        printed_.actions = shown.actions;
        if (promptDue_ && !printed_.actions.empty()) {
            output_(kTerminalPrompt);
            promptDue_ = false;
        }
    }
    // Typed-ahead lines wait for a screen that offers something to do.
    if (!lines_.empty() && !printed_.actions.empty()) {
        const auto line = lines_.front();
        lines_.pop_front();
        take(line);
        return;
    }
    if (lines_.empty() && inputEnded_) finish();
}

void TerminalSession::print(const platform::OutlineRenderer::Numbered& shown) {
    printed_ = shown;
    hasPrinted_ = true;
    reprint_ = false;
    promptDue_ = false;
    output_("\n" + printed_.text);
    output_(printed_.actions.empty() ? getLocalizedString("Terminal.NothingToChoose") + "\n"
                                     : std::string(kTerminalPrompt));
}

void TerminalSession::take(const std::string& line) {
    const auto text = terminalTrimmed(line);
    if (text.empty()) {
        reprint_ = true;
        return;
    }
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1 || number > printed_.actions.size()) {
        output_(StringFormatting::format(getLocalizedString("Terminal.NumberRange"),
                                         {std::to_string(printed_.actions.size())}) +
                "\n" + kTerminalPrompt);
        return;
    }
    const auto& action = printed_.actions[number - 1];
    if (!action.asks) {
        act(action, {});
        return;
    }
    asking_ = action;
    askingNumber_ = number - 1;
    output_(*action.asks + ": ");
    if (action.secret) setEcho(false);
}

void TerminalSession::act(const platform::OutlineAction& action, const std::string& text) {
    const auto result = action.perform ? action.perform(text)
                                       : platform::DriverResult::refused(platform::Refusal::noAction, "nothing to do");
    if (!result) {
        const auto why = result.words().empty() ? getLocalizedString(terminalRefusalKey(result.refusal())) : result.words();
        output_(getLocalizedString("Terminal.NotDone") + why + "\n");
    } else if (!result.words().empty()) {
        output_(result.words() + "\n");
    }
    actedAt_ = terminalNow();
    promptDue_ = true;
}

void TerminalSession::readInput() {
    if (inputFd_ < 0 || inputEnded_) return;
    for (;;) {
        pollfd ready{inputFd_, POLLIN, 0};
        if (::poll(&ready, 1, 0) <= 0) return;
        char buffer[4096];
        const ssize_t n = ::read(inputFd_, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
        if (n <= 0) {
            // The input ended (Ctrl-D, a closed pipe, a terminal gone); a last unfinished line still counts.
            inputEnded_ = true;
            if (!partial_.empty()) lines_.push_back(std::exchange(partial_, {}));
            return;
        }
        partial_.append(buffer, static_cast<std::size_t>(n));
        for (auto end = partial_.find('\n'); end != std::string::npos; end = partial_.find('\n')) {
            auto line = partial_.substr(0, end);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines_.push_back(std::move(line));
            partial_.erase(0, end + 1);
        }
    }
}

bool TerminalSession::inputIsTerminal() const { return inputFd_ >= 0 && ::isatty(inputFd_) == 1; }

void TerminalSession::setEcho(bool on) {
    if (on == !echoOff_ || inputFd_ < 0 || !::isatty(inputFd_)) return;
    termios settings{};
    if (::tcgetattr(inputFd_, &settings) != 0) return;
    if (on) {
        // The echo as it was before the secret: a terminal that did not echo stays so.
        if (echoedBefore_) {
            settings.c_lflag |= ECHO;
        } else {
            settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        }
        if (::tcsetattr(inputFd_, TCSANOW, &settings) != 0) return;
        terminalUnguardEnding();
        echoOff_ = false;
        return;
    }
    const termios before = settings;
    echoedBefore_ = (settings.c_lflag & ECHO) != 0;
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    terminalGuardEnding(inputFd_, before);
    if (::tcsetattr(inputFd_, TCSANOW, &settings) != 0) {
        terminalUnguardEnding();
        return;
    }
    echoOff_ = true;
}

void TerminalSession::finish() {
    stop();
    setEcho(true);
    if (auto done = std::exchange(finished_, nullptr)) done();
}

} // namespace veltro
