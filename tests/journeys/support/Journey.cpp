#include "tests/journeys/support/Journey.hpp"
#include "tests/journeys/support/ShippedProgram.hpp"
#include "tests/journeys/support/BackgroundProgram.hpp"

#include "tests/journeys/support/ShownControls.hpp"
#include "tests/journeys/support/ShownLayout.hpp"
#include "tests/journeys/support/ShownTexts.hpp"
#include "tests/journeys/support/ScreenReader.hpp"
#include "tests/journeys/support/Translations.hpp"
#include "tests/support/AccessibilitySweep.hpp"
#include "tests/support/RenderGrabs.hpp"
#include "tests/support/ShopWording.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Carrier/App/ScreenSteps.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignViewController.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Qt/Adapters/QtButtonAdapter.hpp"
#include "Platform/Qt/Adapters/QtViewAdapter.hpp"
#include "Platform/Qt/QtAccessibleViews.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/Qt/QtWindowSession.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/Text/StringTable.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroBeta/VeltroProgram.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace journeys {

namespace {

// How long the window stays unchanged before a click is aimed, and the longest wait for that.
constexpr double kSteadySeconds = 0.15;
constexpr double kSteadyAtMost = 2.0;
// How long a screen reader is given to take in what the window told it before
// the next input, and how long it is still once it has.
constexpr double kReaderCatchUp = 10.0;
constexpr double kReaderStill = 0.3;

double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Counts the input events Qt received from the X server.
class InputCounter final : public QObject {
public:
    int releases = 0;
    int keyReleases = 0;
    int wheels = 0;
    // A screen reader listens: Qt's accessibility bridge holds each key the
    // server sends until the reader has let it pass, then gives it to the
    // window anew (no longer spontaneous). A key counts once it reaches the window so.
    bool keysPassTheReader = false;
    // The widget the last release went to (the deepest one it reached).
    QPointer<QWidget> releasedOn;
    // How often a window's system window was made anew (Qt does so when what
    // it shows first needs another kind of surface): input the server had
    // sent to the old one and Qt had not read yet went with it.
    int windowsMadeAnew = 0;
    // The events Qt has delivered but those that only carry work between
    // objects (a timer's tick, a queued call, an object made, taken away or
    // deleted later). What a window shows changes only with one of the
    // others (a widget shown, moved, resized or drawn anew, the focus gone
    // elsewhere): work that changes it, a timer's too, sends or posts one.
    // The receiver is not asked what it is: an object on its way out gets
    // events too.
    unsigned long events = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Timer:
            case QEvent::MetaCall:
            case QEvent::ChildAdded:
            case QEvent::ChildPolished:
            case QEvent::ChildRemoved:
            case QEvent::DeferredDelete:
            case QEvent::SockAct:
            case QEvent::ThreadChange: break;
            default: ++events;
        }
        if (event->type() == QEvent::WinIdChange) {
            // The system window goes (the widget's id is none) before the new one comes.
            auto* widget = qobject_cast<QWidget*>(receiver);
            if (widget && widget->isWindow() && widget->internalWinId() == 0) ++windowsMadeAnew;
            return false;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            // A release travels from the window to its widget and up its parents: the first widget is where it went.
            auto* widget = qobject_cast<QWidget*>(receiver);
            if (widget && !widget->isWindow() && event != lastRelease_) {
                lastRelease_ = event;
                releasedOn = widget;
            }
        }
        if (keysPassTheReader && event->type() == QEvent::KeyRelease) {
            if (!event->spontaneous() && receiver->isWindowType()) ++keyReleases;
            return false;
        }
        if (!event->spontaneous()) return false;
        switch (event->type()) {
            case QEvent::MouseButtonRelease: ++releases; break;
            case QEvent::KeyRelease: ++keyReleases; break;
            case QEvent::Wheel: ++wheels; break;
            default: break;
        }
        return false;
    }

private:
    const QEvent* lastRelease_ = nullptr;
};

// Holds each key the window is sent and gives it on later, one at a time
// and no longer spontaneous, as Qt's accessibility bridge does while a screen
// reader listens: each waits `milliseconds` for a busy reader's answer.
class KeyHolder final : public QObject {
public:
    explicit KeyHolder(int milliseconds) : milliseconds_(milliseconds) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &KeyHolder::passOne);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!key || !event->spontaneous() || !receiver->isWindowType()) return false;
        held_.push_back(Held{receiver, std::unique_ptr<QEvent>(event->clone())});
        if (!timer_.isActive()) timer_.start(milliseconds_);
        return true;
    }

private:
    struct Held {
        QPointer<QObject> to;
        std::unique_ptr<QEvent> event;
    };

    void passOne() {
        if (held_.empty()) return;
        Held next = std::move(held_.front());
        held_.pop_front();
        if (next.to) QCoreApplication::postEvent(next.to, next.event.release());
        if (!held_.empty()) timer_.start(milliseconds_);
    }

    int milliseconds_;
    QTimer timer_;
    std::deque<Held> held_;
};

std::string text(const QString& value) { return value.toStdString(); }

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The shipped resources, with the environment lists' Sandbox links pointed at this journey's Sandbox.

// The application sends its own output to its log file once it has started:
// every failure of the journey goes to where the journey was started as well.
class FailuresToTerminal final : public ::testing::EmptyTestEventListener {
public:
    explicit FailuresToTerminal(int terminal) : terminal_(terminal) {}
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (!result.failed() || terminal_ < 0) return;
        std::string line = std::string(result.file_name() ? result.file_name() : "") + ":" +
                           std::to_string(result.line_number()) + ": " + result.message() + "\n";
        [[maybe_unused]] auto written = ::write(terminal_, line.data(), line.size());
    }

private:
    int terminal_;
};

// Whether the focused control shows `text`, and what has the focus (below, with the keyboard's steps).
bool focusShows(const QString& text);
std::string focusedDescription();

Campaign& campaignFromNowOn() {
    static Campaign campaign = Campaign::running;
    return campaign;
}

} // namespace

// The shipped resources, with the environment lists' Sandbox address (the
// port the shipped lists name) moved to the journey's Sandbox.
std::filesystem::path shippedResourcesFor(const std::string& baseUrl) {
    const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
    const auto folder = platform::AppContainer::root() / "journey-resources";
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        const auto name = entry.path().filename().string();
        if (name.rfind("Environments_", 0) == 0) {
            std::string list = readFile(entry.path());
            for (auto at = list.find("http://127.0.0.1:8480"); at != std::string::npos;
                 at = list.find("http://127.0.0.1:8480", at + baseUrl.size())) {
                list.replace(at, std::string("http://127.0.0.1:8480").size(), baseUrl);
            }
            std::ofstream(folder / name, std::ios::binary) << list;
        } else {
            std::filesystem::create_symlink(entry.path(), folder / name);
        }
    }
    return folder;
}

struct Journey::Candidate {
    Found found;
    QRect whole;     // the whole widget (or entry) on the screen
    bool inSight = false;
    bool covered = false;
    bool enabled = true;
    bool control = false;
    bool title = false;
    bool showsText = false;  // shows the text, rather than only being named by it
};

Journey::Journey() : terminal_(::dup(STDERR_FILENO)) {
    auto listener = std::make_unique<FailuresToTerminal>(terminal_);
    failures_ = listener.get();
    ::testing::UnitTest::GetInstance()->listeners().Append(listener.release());
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    journeyName_ = info ? std::string(info->test_suite_name()) + "." + info->name() : "journey";
    runFolder_ = testsupport::grabFolder(std::filesystem::path(VELTRO_RENDER_OUTPUT_DIR).parent_path() / "journeys");
#if defined(__SANITIZE_ADDRESS__)
    // The application's log takes the standard error: a checker's report goes beside it.
    __sanitizer_set_report_path(stepFile("sanitizer", "log").c_str());
#endif
    {
        const std::string line = journeyName_ + ": screenshots and logs in " + runFolder_.string() + "\n";
        [[maybe_unused]] auto written = ::write(terminal_, line.data(), line.size());
    }
    std::string why;
    if (!display_.start(stepFile("xvfb", "log"), why)) fail("the X server", why);
    // The session's services inherit the bus's environment: the display and the runtime folder first.
    prepareDesktop();
    if (!bus_.start(runtimeFolder(), stepFile("session-bus", "log"), why)) fail("the session bus", why);
    campaign_ = campaignFromNowOn();
    if (!sandbox_.start(stepFile("sandbox", "log"), campaign_, why)) fail("the Sandbox", why);
    input_ = std::make_unique<XInput>(display_.name());
    if (!input_->ready()) fail("the X server", "its test extension does not answer on " + display_.name());
}

Journey::~Journey() {
    // A journey that ends on a click still needs the click's answer.
    if (pendingClick_ && std::uncaught_exceptions() == 0) {
        try {
            settleClick();
        } catch (const std::runtime_error&) {
            // Reported as the click's failure.
        }
    }
    // A page asked for by the last step is judged too.
    if (!journeyName_.empty() && sandbox_.running()) {
        for (const auto& missing : missingPages()) {
            if (reportedNames_.insert("404|" + missing).second) {
                report(journeyName_ + ", at its end: a page or link that answers 404: " + missing);
            }
        }
    }
    if (!heardFaults_.empty()) {
        std::string all;
        for (const auto& fault : heardFaults_) all += "\n  " + fault;
        std::ofstream(stepFile("screen-reader", "txt")) << all.substr(1) << "\n";
        report(journeyName_ + ": what a screen reader hears is wrong on the screens reached:" + all);
    }
    // What the screen reader said, in order, beside the run's screenshots.
    if (reader_) std::ofstream(stepFile("screen-reader-said", "txt")) << reader_->saidAll();
    if (program_ || session_) {
        if (auto* counter = inputCounter_.get(); counter && qApp) qApp->removeEventFilter(counter);
        program_.reset();
        session_.reset();
        opened_.reset();
    }
    // The application's log stays with the run's screenshots.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(platform::AppContainer::documentsDirectory(), error)) {
        if (entry.path().extension() == ".log") {
            std::filesystem::copy_file(entry.path(), stepFile("application", "log"),
                                       std::filesystem::copy_options::overwrite_existing, error);
        }
    }
    delete ::testing::UnitTest::GetInstance()->listeners().Release(failures_);
    if (terminal_ >= 0) ::close(terminal_);
}

std::filesystem::path Journey::runtimeFolder() { return platform::AppContainer::root() / "run"; }

void Journey::prepareDesktop() {
    const auto runtime = runtimeFolder();
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    setenv("DISPLAY", display_.name().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

void Journey::prepareDisplay() {
    prepareDesktop();
    setenv("VELTRO_RESOURCES", shippedResourcesFor(sandbox_.baseUrl()).c_str(), 1);
    setenv("VELTRO_ASSUME_ONLINE", "1", 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The person lives where the Sandbox's stores are.
    setenv("TZ", "America/Chicago", 1);
    tzset();
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("VELTRO_INSTANCE_SOCKET");
    // The keychain in its file: the desktop's session bus has no unlocked
    // keyring of its own (the Secret Service it would start is the user's,
    // and a locked one asks a person for its password on the screen).
    setenv("VELTRO_KEYCHAIN", "file", 1);
    // The web engine's own sandbox refuses to run as root (the CI's user).
    if (::geteuid() == 0) setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox", 0);
    argv_ = {programName_.data(), nullptr};
}

Journey& Journey::listenWithScreenReader() {
    if (window()) fail("the screen reader", "it listens from the program's start: ask for it before launch()");
    // The reader's session finds the desktop as the program will: its
    // accessibility bus puts its socket in the journey's runtime folder, so
    // that two desktops at once never share one bus.
    prepareDesktop();
    reader_ = std::make_unique<ScreenReader>();
    std::string why;
    if (!reader_->start(display_.name(), runFolder_, journeyName_ + "-screen-reader", why)) fail("the screen reader", why);
    // A person who listens acts once the reader has taken in what came of the
    // last step; sooner, it falls behind and drops what it could not keep up with.
    input_->beforeInput = [this] {
        if (!window()) return;
        for (const double until = now() + kReaderCatchUp; now() < until && !reader_->still(kReaderStill);) turn(20);
    };
    return *this;
}

Journey& Journey::heard(const std::string& wanted, double seconds) { return hear(wanted, false, seconds); }

Journey& Journey::heardExactly(const std::string& wanted, double seconds) { return hear(wanted, true, seconds); }

Journey& Journey::heardWithout(const std::string& wanted, const std::string& unwanted, double seconds) {
    return hear(wanted, false, seconds, unwanted);
}

Journey& Journey::heardEach(const std::vector<std::string>& texts) {
    if (!reader_) fail("hear each of what comes in", "no screen reader listens (listenWithScreenReader())");
    const auto from = reader_->taken();
    auto furthest = from;
    for (const auto& text : texts) {
        reader_->takeFrom(from);
        heard(text);
        furthest = std::max(furthest, reader_->taken());
    }
    reader_->takeFrom(furthest);
    return *this;
}

Journey& Journey::heardWithoutCharacterOf(const std::string& wanted, const std::string& secret) {
    const auto from = reader_ ? reader_->taken() : 0;
    heard(wanted);
    for (const auto& said : reader_->saidBetween(from)) {
        const auto at = said.find_first_not_of(' ');
        const std::string alone = at == std::string::npos ? "" : said.substr(at, said.find_last_not_of(' ') - at + 1);
        if (alone.size() == 1 && secret.find(alone) != std::string::npos) {
            fail("hear \"" + wanted + "\" after a secret typed", "the screen reader said a character of it: \"" + said + "\"");
        }
    }
    return *this;
}

Journey& Journey::hear(const std::string& wanted, bool whole, double seconds, const std::string& unwanted) {
    settleClick();
    std::string step = std::string(whole ? "hear exactly" : "hear") + " \"" + wanted + "\"";
    if (!unwanted.empty()) step += " without \"" + unwanted + "\" before it";
    if (!reader_) fail(step, "no screen reader listens (listenWithScreenReader())");
    const auto from = reader_->taken();
    const double deadline = now() + seconds;
    while (!reader_->nextSaid(wanted, whole)) {
        if (hasEnded()) fail(step, "the program ended");
        if (!reader_->running()) fail(step, "the screen reader ended");
        if (now() > deadline) {
            failWait(step, "not said within " + std::to_string(static_cast<int>(seconds)) + " s; it said:" +
                               reader_->saidSince());
        }
        turn(40);
    }
    if (!unwanted.empty()) {
        for (const auto& said : reader_->saidBetween(from)) {
            if (said.find(unwanted) != std::string::npos) fail(step, "on the way it said \"" + said + "\"");
        }
    }
    return *this;
}

void Journey::inputGoes() {
    if (reader_) reader_->passOver();
}

Journey& Journey::launch() {
    prepareDisplay();
    std::string why;
    program_ = veltro::VeltroProgram::openWindow(argc_, argv_.data(), why);
    if (!program_) fail("launch", why);
    takeWindow();
    return *this;
}

void Journey::takeWindow() {
    auto counter = std::make_unique<InputCounter>();
    counter->keysPassTheReader = reader_ != nullptr;
    qApp->installEventFilter(counter.get());
    inputCounter_ = std::move(counter);
    // The count starts again with the new counter.
    for (auto& look : lastLooks_) look = {};
    // The window takes the keyboard as it would from a window manager once shown.
    waitUntil([this] { return window() && window()->isVisible(); }, "the window shows");
    window()->activateWindow();
    windowId_ = window()->winId();
    lastChange_ = now();
}

void Journey::focusWindowOf(QWidget* target, const std::string& step) {
    // Only where no window of the program has the focus: one that has it
    // (a modal window in front, the web engine's page) keeps it.
    QPointer<QWidget> top = target ? target->window() : window();
    if (!top || QGuiApplication::focusWindow() || QApplication::activeModalWidget()) return;
    top->activateWindow();
    for (const double deadline = now() + 10; top && !top->isActiveWindow();) {
        if (hasEnded()) fail(step, "the program ended");
        if (now() > deadline) fail(step, "the window never took the system's focus back");
        turn(20);
    }
}

Journey& Journey::open(std::shared_ptr<platform::Window> shown) {
    prepareDisplay();
    if (auto reason = platform::QtWindowSession::unavailableReason()) fail("open the window", *reason);
    session_ = std::make_unique<platform::QtWindowSession>(argc_, argv_.data());
    opened_ = std::move(shown);
    session_->show(opened_);
    takeWindow();
    return *this;
}

Journey& Journey::holdKeysAsABusyReader(int milliseconds) {
    auto* counter = static_cast<InputCounter*>(inputCounter_.get());
    if (!counter) fail("hold the keys as a screen reader does", "no window is open");
    counter->keysPassTheReader = true;
    keyHolder_ = std::make_unique<KeyHolder>(milliseconds);
    qApp->installEventFilter(keyHolder_.get());
    return *this;
}

QWidget* Journey::window() const {
    if (program_) return program_->widget();
    return session_ ? session_->widget() : nullptr;
}

bool Journey::hasEnded() const {
    if (program_) return program_->hasEnded();
    return session_ && session_->isClosed();
}

std::shared_ptr<platform::Window> Journey::views() const {
    if (program_) return program_->appWindow();
    return opened_;
}

Journey& Journey::typeCard(const std::string& name, const std::string& number, int month, const std::string& year,
                           const std::string& zip, const std::string& code) {
    type(word("NameOnCard.title"), name);
    type(word("Credit.details"), number);
    click(word("Billing.ExpirationDate.Label")).waitFor(word("Done"));
    click(ShownTexts::monthName(month)).click(year).click(word("Done"));
    type(word("ZIP"), zip).type(word("Cvv.Title"), code);
    return waitFor(zip);
}

Journey& Journey::startAgainWith(const std::string& entry) {
    const std::string step = "start the program again with " + entry;
    settleClick();
    BackgroundProgram second;
    std::string why;
    if (!second.start({ShippedProgram::path(), "--open", entry}, runFolder_ / "second-start-errors.log", why)) {
        fail(step, why);
    }
    // The window answers the hand-over on its own thread: it goes on turning meanwhile.
    waitUntil([&second] { return !second.running(); }, "the second start ends", kWait);
    const auto handed = second.awaitLine(
        [](const std::string& line) { return line == "veltro-beta: handed the entry to the running window"; }, 0);
    if (!handed) fail(step, "the second start did not hand the entry to the running window");
    sweep(step);
    return *this;
}

std::string Journey::word(const std::string& key, const std::string& table) {
    return veltro::getLocalizedString(key, table);
}

std::string Journey::wordWith(const std::string& key, const std::vector<std::string>& values, const std::string& table) {
    std::vector<veltro::StringFormatting::FormatArgument> arguments(values.begin(), values.end());
    return veltro::StringFormatting::format(word(key, table), arguments);
}

std::string Journey::copy(const std::string& english) {
    if (!platform::StringTable::spanish()) return english;
    const auto spanish = Translations::shipped().spanishOf(english);
    if (!spanish) {
        ADD_FAILURE() << "the Sandbox has no Spanish for \"" << english << "\"";
        return english;
    }
    return *spanish;
}

void Journey::speakLanguage(const std::string& locale) {
    setenv("LANG", locale.c_str(), 1);
    setenv("LC_ALL", locale.c_str(), 1);
}

void Journey::meetTheCampaign(Campaign campaign) { campaignFromNowOn() = campaign; }

std::string Journey::campaignTitle() { return copy("Spring upgrade days"); }

Journey& Journey::answerTheFirstRun() { return answerTheFirstRunWith(false); }

Journey& Journey::answerTheFirstRunByKeys() { return answerTheFirstRunWith(true); }

namespace {

// Whether a screen lies inside the tab bar: it, or a screen holding it, is the tab bar.
bool insideTheTabBar(std::shared_ptr<platform::ViewController> screen) {
    for (; screen; screen = screen->parent()) {
        if (std::dynamic_pointer_cast<platform::TabBarController>(screen)) return true;
    }
    return false;
}

} // namespace

Journey& Journey::answerTheFirstRunWith(bool byKeys) {
    // Each page of the first run is answered with its Continue, once: the page
    // fades out while the next comes in. While the campaign runs, its page
    // comes over the tab bar once it shows, never over a page of the first
    // run, and the first run ends with it closed and the tab bar in front;
    // once it is over, no page of it shows and the tab bar ends the first
    // run. Every turn of the loop waits for one of the states the first run
    // allows (a page's Continue in sight, or the tab bar): a page that comes
    // late is answered as it comes.
    settleClick();
    const std::string step = byKeys ? "the first run by keys" : "the first run";
    const std::string tabBar = word("Tab.Dashboard");
    const std::string next = word("Continue");
    const std::string campaignPage = campaignTitle();
    const double deadline = now() + 3 * kWait;
    bool campaignClosed = false;
    for (;;) {
        if (campaign_ == Campaign::over && shows(campaignPage)) {
            fail(step, "the campaign's page (\"" + campaignPage + "\") showed, though it is over");
        }
        if (shows(tabBar) && (campaignClosed || campaign_ == Campaign::over)) break;
        if (now() > deadline) {
            fail(step, shows(tabBar) ? "the campaign's page (\"" + campaignPage + "\") never came over the tab bar, though it runs"
                                     : "the tab bar (\"" + tabBar + "\") never showed");
        }
        auto found = locate(next, Match::exact, 0, true, 0.1);
        if (!found) continue;
        const auto shown = views();
        const auto inFront = shown ? shown->topViewController() : nullptr;
        const bool campaign = std::dynamic_pointer_cast<veltro::CampaignViewController>(inFront) != nullptr;
        if (campaign && !insideTheTabBar(inFront->presentingViewController())) {
            fail(step, "the campaign came over " +
                                      veltro::ScreenSteps::nameOf(inFront->presentingViewController()) +
                                      ", a page of the first run, not over the tab bar");
        }
        QPointer<QWidget> page = found->widget;
        // The campaign's page is read before it is answered: its texts and
        // layout are swept as any screen's (the other pages of the first run
        // are swept as the journey waits for them).
        if (campaign) sweep("read the campaign's page");
        if (!byKeys) {
            clickFound(*found, "click \"" + next + "\"", 1, true);
        } else {
            // Tab until the page's own Continue has the focus; a page that
            // leaves meanwhile sends the loop back to wait for the next one.
            for (int presses = 0; presses < 80 && page && QApplication::focusWidget() != page.data(); ++presses) {
                tabOnce(false);
            }
            if (!page || QApplication::focusWidget() != page.data() || !focusShows(QString::fromStdString(next))) continue;
            // A person looks before pressing: meanwhile the page before this
            // one may leave beneath it. What they focused keeps the focus;
            // only a page that came in front of this one may take it.
            for (const double started = now(); now() - lastChange_ < kSteadySeconds && now() - started < kSteadyAtMost;) {
                turn();
            }
            const QRect shown = page ? ShownControls::partInSight(page) : QRect();
            if (!shown.isEmpty() && ShownControls::uncoveredAt(page, shown.center()) && QApplication::focusWidget() != page.data()) {
                fail(step, "the focus left \"" + next + "\" by itself for " + focusedDescription());
            }
            if (!page || QApplication::focusWidget() != page.data()) continue;
            press("Return");
        }
        campaignClosed = campaignClosed || campaign;
        waitUntil([page] { return !page || ShownControls::partInSight(page).isEmpty() ||
                                  !ShownControls::uncoveredAt(page, ShownControls::partInSight(page).center()); },
                  "the page of the first run leaves");
    }
    if (campaign_ == Campaign::over) {
        // The road without the campaign is the one that asked for it and found it over.
        waitUntil([this] { return !sandbox_.requests("GET", "/content/app/veltro/*/genericCampaign/_jcr_content.getPageData.json").empty() ||
                                  !sandbox_.requests("GET", "/es/content/app/veltro/*/genericCampaign/_jcr_content.getPageData.json").empty(); },
                  step + ": the program asks for the campaign");
    }
    sweep(step);
    return *this;
}

Journey& Journey::signInFromTheMenuByKeys(const std::string& user, const std::string& greeting) {
    tabTo(word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility")).press("Return");
    waitFor(word("Overflow.Login"));
    tabTo(word("Overflow.Login")).press("Return").waitFor(word("Login.Username.PlaceHolder"));
    tabTo(word("Login.Username.PlaceHolder")).typeKeys(user);
    const std::string secret = passwordOf(user);
    tabTo(word("Login.Password.PlaceHolder"));
    // A listening screen reader hears the password typed by its marks, never a character of it.
    if (reader_) heard(word("Login.Password.PlaceHolder") + " password text");
    typeKeys(secret);
    tabTo(word("Settings.SignIn"));
    if (reader_) heardWithoutCharacterOf(word("Settings.SignIn") + " push button", secret);
    return press("Return").waitFor(greeting);
}

Journey& Journey::signInFromTheMenu(const std::string& user, const std::string& greeting) {
    click(word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility"));
    click(word("Overflow.Login"));
    const std::string userName = word("Login.Username.PlaceHolder");
    waitFor(userName);
    type(userName, user);
    type(word("Login.Password.PlaceHolder"), passwordOf(user));

    click(word("Settings.SignIn"));
    waitFor(greeting);
    return *this;
}

Journey& Journey::signInByKeysFromTheMenu(const std::string& user, const std::string& greeting) {
    const std::string signIn = word("Overflow.Login");
    const std::string userName = word("Login.Username.PlaceHolder");
    tabTo(word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility")).press("Return").waitFor(signIn);
    tabTo(signIn).press("Return").waitFor(userName);
    tabTo(userName).typeKeys(user);
    tabTo(word("Login.Password.PlaceHolder")).typeKeys(passwordOf(user));
    tabTo(word("Settings.SignIn")).press("Return").waitFor(greeting);
    return *this;
}

// ---- Finding

std::vector<Journey::Candidate> Journey::candidates(const QString& wanted, Match match) {
    std::vector<Candidate> found;
    const QString target = ShownControls::normalised(wanted);
    auto matches = [&](const QString& shown) {
        const QString value = ShownControls::normalised(shown);
        if (value.isEmpty()) return false;
        return match == Match::exact ? value == target : value.contains(target);
    };
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        if (auto* menu = qobject_cast<QMenu*>(top)) {
            for (QAction* action : menu->actions()) {
                if (!action->isVisible() || action->isSeparator()) continue;
                QString label = action->text();
                label.remove('&');
                if (!matches(label)) continue;
                Candidate c;
                const QRect rect = menu->actionGeometry(action);
                c.whole = QRect(menu->mapToGlobal(rect.topLeft()), rect.size());
                c.found = {menu, action, c.whole, label};
                c.inSight = true;
                c.enabled = action->isEnabled();
                c.control = true;
                const QWidget* hit = QApplication::widgetAt(c.whole.center());
                c.covered = hit != menu;
                found.push_back(c);
            }
            continue;
        }
        // The rows of lists (a picker's wheels) are drawn by their list, not by widgets.
        for (auto* list : top->findChildren<QAbstractItemView*>()) {
            if (!list->isVisible() || !list->model()) continue;
            QWidget* port = list->viewport();
            const QRect portShown = ShownControls::partInSight(port);
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
                const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
                const QString label = list->model()->data(index, Qt::DisplayRole).toString();
                if (!matches(label)) continue;
                const QRect rect = list->visualRect(index);
                Candidate c;
                c.whole = QRect(port->mapToGlobal(rect.topLeft()), rect.size());
                c.found.widget = port;
                c.found.text = label;
                c.found.shown = c.whole & portShown;
                c.inSight = ShownControls::enoughInSight(c.found.shown, c.whole);
                c.enabled = list->isEnabled() && (list->model()->flags(index) & Qt::ItemIsEnabled);
                c.control = true;
                c.showsText = true;
                if (c.inSight) c.covered = !ShownControls::uncoveredAt(port, c.found.shown.center());
                found.push_back(c);
            }
        }
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* w : widgets) {
            // A dialog over the window is a window of its own: it is searched as such, once.
            if (!w->isVisible() || w->window() != top) continue;
            QString shownText;
            bool hit = false;
            const QStringList texts = ShownControls::textsOf(w);
            // The accessible name comes last: what matched before it is a text in
            // sight. A row that shows a result has none there (it is its texts).
            const bool named = !w->accessibleName().isEmpty() && !w->property(platform::QtAccessibleViews::kResultRow).toBool();
            const int inSightTexts = texts.size() - (named ? 1 : 0);
            int matchedAt = -1;
            for (int i = 0; i < texts.size() && !hit; ++i) {
                if (matches(texts[i])) {
                    shownText = texts[i];
                    hit = true;
                    matchedAt = i;
                }
            }
            if (!hit) continue;
            Candidate c;
            c.showsText = matchedAt < inSightTexts;
            c.whole = QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
            c.found.widget = w;
            c.found.text = shownText;
            c.found.shown = ShownControls::partInSight(w);
            c.inSight = ShownControls::enoughInSight(c.found.shown, c.whole);
            // A button off with a reason stays a stop of the keyboard, drawn faded: it is off.
            c.enabled = w->isEnabled() && !platform::QtButtonAdapter::offButReached(w);
            c.control = ShownControls::isControl(w) || ShownControls::isClickableRow(w);
            c.title = w->objectName() == "navigationTitle";
            if (c.inSight) c.covered = !ShownControls::uncoveredAt(w, c.found.shown.center());
            found.push_back(c);
        }
    }
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.whole.top() != b.whole.top() ? a.whole.top() < b.whole.top() : a.whole.left() < b.whole.left();
    });
    return found;
}

std::optional<Journey::Found> Journey::locate(const std::string& wanted, Match match, int index, bool forClick,
                                              double seconds, bool forField) {
    const double started = now();
    const double deadline = started + seconds;
    searchDirection_ = 1;
    for (;;) {
        turn();
        auto all = candidates(QString::fromStdString(wanted), match);
        std::vector<Candidate> usable;
        for (const auto& c : all) {
            if (c.inSight && !c.covered && (!forClick || c.enabled)) usable.push_back(c);
        }
        if (forField) {
            // Typing goes to a field: the field of that name, else the one its caption names.
            std::vector<Candidate> fields, captions;
            for (const auto& c : usable) {
                QWidget* editor = ShownControls::editorFor(c.found.widget);
                if (editor == c.found.widget) fields.push_back(c);
                else if (editor) captions.push_back(c);
            }
            usable = fields.empty() ? captions : fields;
        }
        if (usable.size() > 1) {
            // A card named by the text it shows: the person clicks on the text, not
            // on the card's middle (where a link of its own may lie).
            std::vector<Candidate> innermost;
            for (const auto& c : usable) {
                const bool holdsAnother = std::any_of(usable.begin(), usable.end(), [&](const Candidate& other) {
                    return other.found.widget && c.found.widget && other.found.widget != c.found.widget &&
                           c.found.widget->isAncestorOf(other.found.widget);
                });
                if (!holdsAnother) innermost.push_back(c);
            }
            usable = innermost;
        }
        if (usable.size() > 1) {
            // A control named after the caption beside it: the person clicks the caption they read.
            std::vector<Candidate> showing;
            for (const auto& c : usable) {
                if (c.showsText) showing.push_back(c);
            }
            if (!showing.empty()) usable = showing;
        }
        if (forClick && usable.size() > 1) {
            // A title names the screen; what is clicked is the control of that name.
            std::vector<Candidate> controls;
            for (const auto& c : usable) {
                if (c.control && !c.title) controls.push_back(c);
            }
            if (!controls.empty()) usable = controls;
        }
        // A person aims at what stands still: a click waits until the window has
        // not changed for a moment (a page that keeps moving is clicked all the same).
        const bool steady = !forClick || now() - lastChange_ > kSteadySeconds || now() - started > kSteadyAtMost;
        if (index < static_cast<int>(usable.size()) && (usable.size() == 1 || index > 0 || !forClick)) {
            if (steady) return usable[static_cast<std::size_t>(index)].found;
            continue;
        }
        if (forClick && usable.size() > 1 && index == 0) {
            std::string list;
            for (const auto& c : usable) {
                list += "\n  " + std::string(c.found.widget ? c.found.widget->metaObject()->className() : "menu entry") +
                        " at " + std::to_string(c.whole.x()) + "," + std::to_string(c.whole.y());
            }
            fail("click \"" + wanted + "\"", "more than one control in sight shows it:" + list);
        }
        if (now() > deadline) return std::nullopt;
        // Out of sight: wheel towards it, or look down the page (then up) once it has settled.
        bool scrolled = false;
        for (const auto& c : all) {
            if (!c.inSight && c.found.widget && (!forClick || c.enabled)) {
                scrolled = scrollTowards(c);
                if (scrolled) break;
            }
        }
        if (!scrolled && usable.empty() && now() - lastChange_ > 0.75) scrollSearchStep();
    }
}

bool Journey::scrollTowards(const Candidate& candidate) {
    QWidget* w = candidate.found.widget;
    // From the widget itself: what a list's items show is found as the list's viewport.
    for (QWidget* p = w; p; p = p->parentWidget()) {
        const ShownControls::Scroller scroller = ShownControls::scrollerOf(p);
        if (!scroller) continue;
        const QRect port = ShownControls::partInSight(scroller.viewport);
        if (port.isEmpty()) return false;
        int steps = 0;
        auto* bar = scroller.vertical;
        if (candidate.whole.bottom() > port.bottom() && bar->value() < bar->maximum()) steps = 1;
        if (candidate.whole.top() < port.top() && bar->value() > bar->minimum()) steps = -1;
        int across = 0;
        if (steps == 0) {
            auto* sideways = scroller.horizontal;
            if (sideways && candidate.whole.right() > port.right() && sideways->value() < sideways->maximum()) across = 1;
            if (sideways && candidate.whole.left() < port.left() && sideways->value() > sideways->minimum()) across = -1;
            if (across == 0) continue;  // this one cannot bring it nearer: an outer one may
        }
        const auto point = ShownControls::wheelPointFor(scroller);
        if (!point) return false;
        const int before = inputCounter_ ? static_cast<InputCounter*>(inputCounter_.get())->wheels : 0;
        noteClickAnswer();
        // Sideways as a person scrolls sideways: the wheel tilted.
        if (across != 0) input_->wheelAcross(point->x(), point->y(), across);
        else input_->wheel(point->x(), point->y(), steps);
        awaitInput(0, 0, before + 1);
        scrolledByTheJourney();
        return true;
    }
    return false;
}

bool Journey::scrollSearchStep() {
    const ShownControls::Scroller scroller = ShownControls::mainScroller(window());
    if (!scroller) return false;
    auto* bar = scroller.vertical;
    if (searchDirection_ > 0 && bar->value() >= bar->maximum()) searchDirection_ = -1;
    if (searchDirection_ < 0 && bar->value() <= bar->minimum()) return false;
    const auto point = ShownControls::wheelPointFor(scroller);
    if (!point) return false;
    const int before = static_cast<InputCounter*>(inputCounter_.get())->wheels;
    noteClickAnswer();
    input_->wheel(point->x(), point->y(), 3 * searchDirection_);
    awaitInput(0, 0, before + 1);
    scrolledByTheJourney();
    return true;
}

// ---- Acting

Journey& Journey::click(const std::string& wanted) { return clickNth(wanted, 0); }

Journey& Journey::clickNth(const std::string& wanted, int index) {
    settleClick();
    const std::string step = "click \"" + wanted + "\"" + (index > 0 ? " (" + std::to_string(index + 1) + ")" : "");
    auto found = locate(wanted, Match::exact, index, true, kWait);
    if (!found) fail(step, "nothing in sight, enabled and uncovered shows it");
    return clickFound(*found, step, 1, true, [self = this, wanted, index] { return self->locate(wanted, Match::exact, index, true, kWait); });
}

namespace {

// In a text, a person clicks on the words they read (a link inside a
// sentence): where `fragment` is drawn within `found`, when that is in sight.
Journey::Found onTheWords(Journey::Found found, const std::string& fragment) {
    auto* edit = qobject_cast<QTextEdit*>(found.widget.data());
    if (!edit) return found;
    const int at = edit->toPlainText().indexOf(QString::fromStdString(fragment));
    if (at < 0) return found;
    QTextCursor middle(edit->document());
    middle.setPosition(at + static_cast<int>(QString::fromStdString(fragment).size()) / 2);
    const QPoint point = edit->viewport()->mapToGlobal(edit->cursorRect(middle).center());
    if (found.shown.contains(point)) found.shown = QRect(point - QPoint(1, 1), QSize(3, 3));
    return found;
}

} // namespace

Journey& Journey::clickContaining(const std::string& fragment) {
    settleClick();
    const std::string step = "click the control showing \"" + fragment + "\"";
    auto found = locate(fragment, Match::containing, 0, true, kWait);
    if (!found) fail(step, "nothing in sight, enabled and uncovered shows it");
    return clickFound(onTheWords(*found, fragment), step, 1, true, [self = this, fragment]() -> std::optional<Found> {
        auto again = self->locate(fragment, Match::containing, 0, true, kWait);
        if (!again) return std::nullopt;
        return onTheWords(*again, fragment);
    });
}

Journey& Journey::clickAside(const std::string& wanted, int dx, int dy) {
    settleClick();
    const std::string step =
        "click \"" + wanted + "\" " + std::to_string(dx) + "," + std::to_string(dy) + " from its middle";
    auto found = locate(wanted, Match::exact, 0, true, kWait);
    if (!found) fail(step, "nothing in sight, enabled and uncovered shows it");
    const QPoint point = found->shown.center() + QPoint(dx, dy);
    if (!found->shown.contains(point) || !ShownControls::uncoveredAt(found->widget, point)) {
        fail(step, "that point is not on it in sight");
    }
    found->shown = QRect(point - QPoint(1, 1), QSize(3, 3));
    return clickFound(*found, step, 1, true);
}

Journey& Journey::doubleClick(const std::string& wanted) {
    settleClick();
    const std::string step = "double-click \"" + wanted + "\"";
    auto found = locate(wanted, Match::exact, 0, true, kWait);
    if (!found) fail(step, "nothing in sight, enabled and uncovered shows it");
    return clickFound(*found, step, 2, true);
}

Journey& Journey::doubleClickIntoTheNextScreen(const std::string& wanted) {
    settleClick();
    const std::string step = "double-click \"" + wanted + "\", the second click as the next screen comes";
    auto found = locate(wanted, Match::exact, 0, true, kWait);
    if (!found) fail(step, "nothing in sight, enabled and uncovered shows it");
    auto* counter = static_cast<InputCounter*>(inputCounter_.get());
    focusWindowOf(found->widget, step);
    awaitScreenSeen();
    const QPoint at = found->shown.center();
    const std::string before = fingerprint(true);
    const std::string screenBefore = screen();
    int releases = counter->releases;
    input_->click(at.x(), at.y());
    awaitInput(releases + 1, 0, 0);
    // The second click the moment the screen the first one opened is in front.
    for (const double started = now(); screen() == screenBefore;) {
        if (now() - started > kWait) fail(step, "the first click brought no other screen");
        turn(5);
    }
    releases = counter->releases;
    input_->click(at.x(), at.y());
    awaitInput(releases + 1, 0, 0);
    pendingClick_ = PendingClick{step, text(found->text), before, now(), false};
    sweep(step);
    return *this;
}

Journey& Journey::clickInert(const std::string& wanted, const std::string& why) {
    settleClick();
    const std::string step = "click \"" + wanted + "\" (shows nothing: " + why + ")";
    auto found = locate(wanted, Match::exact, 0, true, kWait);
    if (!found) fail(step, "nothing in sight, enabled and uncovered shows it");
    return clickFound(*found, step, 1, false);
}

Journey& Journey::clickFound(const Found& first, const std::string& step, int count, bool mustShowSomething,
                             const std::function<std::optional<Found>()>& again) {
    auto* counter = static_cast<InputCounter*>(inputCounter_.get());
    Found found = first;
    std::string before = fingerprint(true);
    for (int attempt = 0;; ++attempt) {
        focusWindowOf(found.widget, step);
        awaitScreenSeen();
        const QPoint at = found.shown.center();
        before = fingerprint(true);
        const int releases = counter->releases;
        const std::string screenBefore = screen();
        counter->releasedOn = nullptr;
        input_->click(at.x(), at.y(), count, 1, count > 1 ? kDoubleClickGapMs : 0);
        awaitInput(releases + count, 0, 0);
        QWidget* took = counter->releasedOn;
        QWidget* aimed = found.widget;
        // A release whose widget is gone, or a screen that changed, means the click was taken.
        const bool landed = !aimed || !took || took == aimed || aimed->isAncestorOf(took) ||
                            took->isAncestorOf(aimed) || screen() != screenBefore;
        if (landed || !again || attempt == 2) break;
        // The control was drawn anew between the press and the release (its
        // page was built again): a person sees nothing happen and clicks again.
        for (const double started = now(); now() - lastChange_ < kSteadySeconds && now() - started < kSteadyAtMost;) {
            turn();
        }
        if (screen() != screenBefore) break;
        auto next = again();
        if (!next) break;
        found = *next;
    }
    // The click's answer is the state the road's next wait allows; a step
    // other than a wait asks for a change of what the window shows first.
    // A change of focus, or a field's editing ended by the click, is neither.
    if (mustShowSomething) pendingClick_ = PendingClick{step, text(found.text), before, now(), false};
    choices_.push_back(ShownControls::normalised(found.text).toStdString());
    sweep(step);
    return *this;
}

void Journey::clickIntoField(const std::string& field, const std::string& step) {
    auto found = locate(field, Match::exact, 0, true, kWait, true);
    if (!found) fail(step, "no field in sight shows it");
    QWidget* editor = ShownControls::editorFor(found->widget);
    if (!editor) fail(step, "\"" + field + "\" is no field");
    focusWindowOf(editor, step);
    awaitScreenSeen();
    const QRect shown = ShownControls::partInSight(editor);
    const int releases = static_cast<InputCounter*>(inputCounter_.get())->releases;
    input_->click(shown.center().x(), shown.center().y());
    awaitInput(releases + 1, 0, 0);
    waitUntil([editor] { return editor && (editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget())); },
              step + ": the field takes the keyboard", 10);
    const int keys = static_cast<InputCounter*>(inputCounter_.get())->keyReleases;
    const int sent = input_->key("a", false, true);  // select what the field holds; what comes replaces it
    awaitInput(0, keys + sent, 0);
}

Journey& Journey::pasteInto(const std::string& field) {
    settleClick();
    const std::string step = "paste into \"" + field + "\"";
    clickIntoField(field, step);
    const int keys = static_cast<InputCounter*>(inputCounter_.get())->keyReleases;
    const int sent = input_->key("v", false, true);
    awaitInput(0, keys + sent, 0);
    turn(50);
    sweep(step);
    return *this;
}

void Journey::copyToClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string Journey::everyPrintableCharacter() {
    std::string printable;
    for (char c = ' '; c <= '~'; ++c) printable += c;
    return printable + "\xC3\xB1\xC3\xA1\xC2\xBF\xC2\xA1";
}

std::string Journey::focusedFieldText() const {
    QWidget* focused = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focused)) return line->text().toStdString();
    if (auto* edit = qobject_cast<QTextEdit*>(focused)) return edit->toPlainText().toStdString();
    return {};
}

Journey& Journey::type(const std::string& field, const std::string& typed) {
    settleClick();
    const std::string step = "type into \"" + field + "\"";
    clickIntoField(field, step);
    const int keys = static_cast<InputCounter*>(inputCounter_.get())->keyReleases;
    const int sent = typed.empty() ? input_->key("BackSpace") : input_->type(typed);
    awaitInput(0, keys + sent, 0);
    turn(50);
    sweep(step);
    return *this;
}

bool Journey::showsAlert() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (QWidget* w : top->findChildren<QWidget*>("alert")) {
            if (!ShownControls::partInSight(w).isEmpty()) return true;
        }
    }
    return false;
}

Journey& Journey::alertClosesBy(const std::string& opener, const std::vector<std::string>& ways, int index,
                                double seconds) {
    for (const auto& way : ways) {
        const std::string step = "close the alert of \"" + opener + "\" by " + way;
        clickNth(opener, index);
        waitUntil([this] { return showsAlert(); }, step + ": the alert shows", seconds);
        if (way == "Escape" || way == "Return") {
            press(way);
        } else {
            click(way);
        }
        waitUntil([this] { return !showsAlert(); }, step + ": the alert closes", seconds);
        sweep(step);
    }
    return *this;
}

Journey& Journey::press(const std::string& key) {
    settleClick();
    const int keys = static_cast<InputCounter*>(inputCounter_.get())->keyReleases;
    // "ctrl+a": the key with Control held.
    static const std::string kControl = "ctrl+";
    const bool control = key.rfind(kControl, 0) == 0 && key.size() > kControl.size();
    const int sent = input_->key(control ? key.substr(kControl.size()) : key, false, control);
    awaitInput(0, keys + sent, 0);
    // Return or space on what Tab reached chooses it, as a click would.
    if ((key == "Return" || key == "space") && !tabbedTo_.empty()) choices_.push_back(std::exchange(tabbedTo_, {}));
    turn(50);
    sweep("press " + key);
    return *this;
}

Journey& Journey::closeWindow() {
    settleClick();
    QWidget* top = window();
    if (!top) fail("close the window", "no window is open");
    input_->askToClose(static_cast<unsigned long>(top->winId()));
    turn(100);
    sweep("close the window");
    return *this;
}

namespace {

// What has the focus, for a message: its spoken name and its kind.
std::string focusedDescription() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) return "nothing";
    return "\"" + text(focused->accessibleName()) + "\" (" + focused->metaObject()->className() + ")";
}

// Whether the focused control shows `text`.
bool focusShows(const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) return false;
    if (auto* button = qobject_cast<QAbstractButton*>(focused); button && button->text().remove('&') == text) return true;
    if (auto* line = qobject_cast<QLineEdit*>(focused); line && line->placeholderText() == text) return true;
    if (focused->accessibleName() == text) return true;
    // The name a screen reader says of it (a box named by the caption beside it).
    if (auto* said = QAccessible::queryAccessibleInterface(focused); said && said->text(QAccessible::Name) == text) return true;
    // A text inside it, plain or styled, as it reads.
    const QString wanted = ShownControls::normalised(text);
    for (auto* label : focused->findChildren<QLabel*>()) {
        if (!label->isVisible()) continue;
        for (const QString& shown : ShownControls::textsOf(label)) {
            if (ShownControls::normalised(shown) == wanted) return true;
        }
    }
    return false;
}

} // namespace

Journey& Journey::tabTo(const std::string& wanted, bool backwards) {
    settleClick();
    const std::string step = "tab to \"" + wanted + "\"";
    const QString text = QString::fromStdString(wanted);
    for (int presses = 0; presses < 80 && !focusShows(text); ++presses) {
        tabOnce(backwards);
    }
    if (!focusShows(text)) fail(step, "Tab never reached it");
    tabbedTo_ = wanted;
    sweep(step);
    return *this;
}

void Journey::tabOnce(bool backwards) {
    const int keys = static_cast<InputCounter*>(inputCounter_.get())->keyReleases;
    // Shift+Tab releases two keys. While a screen reader listens, each
    // reaches the window on its own once the reader let it pass: the Shift's
    // release, not awaited, came during the next press's wait and ended it
    // before that press had moved the focus, so that a look at the focus was
    // one press behind and Shift+Tab to a control went one past it.
    const int sent = input_->key("Tab", backwards);
    awaitInput(0, keys + sent, 0);
    turn(30);
}

Journey& Journey::focusIsOn(const std::string& wanted) {
    settleClick();
    for (const double started = now(); now() - lastChange_ < kSteadySeconds && now() - started < kSteadyAtMost;) turn();
    if (!focusShows(QString::fromStdString(wanted))) {
        fail("the focus is on \"" + wanted + "\"", "it is on " + focusedDescription());
    }
    return *this;
}

Journey& Journey::nextTabStopIs(const std::string& wanted, bool backwards) {
    settleClick();
    const std::string from = focusedDescription();
    tabOnce(backwards);
    if (!focusShows(QString::fromStdString(wanted))) {
        fail(std::string(backwards ? "Shift+Tab" : "Tab") + " from " + from + " to \"" + wanted + "\"",
             "it went to " + focusedDescription());
    }
    sweep("tab to \"" + wanted + "\"");
    return *this;
}

Journey& Journey::typeKeys(const std::string& typed) {
    settleClick();
    const int keys = static_cast<InputCounter*>(inputCounter_.get())->keyReleases;
    const int sent = input_->type(typed);
    awaitInput(0, keys + sent, 0);
    turn(50);
    sweep("type \"" + typed + "\"");
    return *this;
}

Journey& Journey::drag(const std::string& wanted, int dx, int dy) {
    settleClick();
    const std::string step = "drag \"" + wanted + "\"";
    auto found = locate(wanted, Match::exact, 0, false, kWait);
    if (!found) fail(step, "nothing in sight shows it");
    awaitScreenSeen();
    const QPoint at = found->shown.center();
    const int releases = static_cast<InputCounter*>(inputCounter_.get())->releases;
    input_->drag(at.x(), at.y(), at.x() + dx, at.y() + dy);
    awaitInput(releases + 1, 0, 0);
    turn(100);
    sweep(step);
    return *this;
}

Journey& Journey::wheel(const std::string& over, int steps) {
    settleClick();
    const std::string step = "wheel " + std::to_string(steps) + " over \"" + over.substr(0, 60) + "\"";
    auto found = locate(over, Match::exact, 0, false, kWait);
    if (!found) fail(step, "nothing in sight shows it");
    const QPoint at = found->shown.center();
    const int before = static_cast<InputCounter*>(inputCounter_.get())->wheels;
    noteClickAnswer();
    input_->wheel(at.x(), at.y(), steps);
    awaitInput(0, 0, before + 1);
    scrolledByTheJourney();
    turn(60);
    sweep(step);
    return *this;
}

Journey& Journey::wheelUntil(const std::function<std::string()>& over, int direction, const std::function<bool()>& done,
                             const std::string& what, int most) {
    for (int notch = 0; !done(); ++notch) {
        if (notch >= most) fail(what, "not after " + std::to_string(most) + " notches of the wheel");
        wheel(over(), direction);
    }
    return *this;
}

std::optional<QRect> Journey::shownAt(const std::string& text) {
    for (const auto& c : candidates(QString::fromStdString(text), Match::exact)) {
        if (c.inSight && !c.covered) return c.found.shown;
    }
    return std::nullopt;
}

std::optional<QRect> Journey::shownWholeAt(const std::string& text) {
    for (const auto& c : candidates(QString::fromStdString(text), Match::exact)) {
        if (c.inSight && !c.covered && c.found.shown == c.whole) return c.whole;
    }
    return std::nullopt;
}

Journey& Journey::scrollToEnd() {
    settleClick();
    for (int i = 0; i < 200; ++i) {
        const ShownControls::Scroller scroller = ShownControls::mainScroller(window());
        if (!scroller || scroller.vertical->value() >= scroller.vertical->maximum()) break;
        const auto point = ShownControls::wheelPointFor(scroller);
        if (!point) break;
        const int before = static_cast<InputCounter*>(inputCounter_.get())->wheels;
        input_->wheel(point->x(), point->y(), 3);
        awaitInput(0, 0, before + 1);
        turn(30);
    }
    sweep("scroll to the end");
    return *this;
}

// ---- Waiting

Journey& Journey::waitFor(const std::string& wanted, double seconds) {
    if (!locate(wanted, Match::exact, 0, false, seconds)) failWait("wait for \"" + wanted + "\"", "it never showed");
    settleClick();
    sweep("wait for \"" + wanted + "\"");
    return *this;
}

Journey& Journey::waitForContaining(const std::string& fragment, double seconds) {
    if (!locate(fragment, Match::containing, 0, false, seconds)) {
        failWait("wait for a text with \"" + fragment + "\"", "it never showed");
    }
    settleClick();
    sweep("wait for \"" + fragment + "\"");
    return *this;
}

namespace {

// The in-app web page in sight that shows the document titled `title` and has
// drawn something of it on the screen (and, `toClick`, nothing covers its middle).
std::optional<Journey::Found> drawnWebPage(const std::string& title, bool toClick) {
    const QString wanted = QString::fromStdString(title);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QWidget* w : top->findChildren<QWidget*>()) {
            // The page's view (the web engine's own widget) says what document it
            // shows; the screen shows whether any of it was drawn.
            if (!w->inherits("QWebEngineView")) continue;
            const QRect shown = ShownControls::partInSight(w);
            if (shown.isEmpty() || w->property("title").toString() != wanted) continue;
            if ((!toClick || ShownControls::uncoveredAt(w, shown.center())) && ShownControls::drawsSomething(shown)) {
                return Journey::Found{w, nullptr, shown, wanted};
            }
        }
    }
    return std::nullopt;
}

} // namespace

Journey& Journey::waitForWebPage(const std::string& title, double seconds) {
    waitUntil([&] { return drawnWebPage(title, false).has_value(); }, "the web page \"" + title + "\" shows", seconds);
    sweep("wait for the web page \"" + title + "\"");
    return *this;
}

Journey& Journey::clickWebPage(const std::string& title, double seconds) {
    settleClick();
    const std::string step = "click the web page \"" + title + "\"";
    std::optional<Found> page;
    waitUntil([&] { return (page = drawnWebPage(title, true)).has_value(); }, step + ": the page shows", seconds);
    return clickFound(*page, step, 1, true);
}

Journey& Journey::tabIntoWebPage(const std::string& title) {
    settleClick();
    const std::string step = "tab into the web page \"" + title + "\"";
    const QString wanted = QString::fromStdString(title);
    const auto inPage = [&wanted] {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
            if (w->inherits("QWebEngineView")) return w->property("title").toString() == wanted;
        }
        return false;
    };
    for (int presses = 0; presses < 80 && !inPage(); ++presses) {
        tabOnce(false);
    }
    if (!inPage()) fail(step, "Tab never reached it");
    sweep(step);
    return *this;
}

Journey& Journey::waitForDocumentPage(double seconds) {
    waitUntil(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                // A preview shows each page it has drawn over the page's sheet.
                for (QWidget* w : top->findChildren<QWidget*>()) {
                    if (!w->objectName().startsWith("page-")) continue;
                    const QRect shown = ShownControls::partInSight(w);
                    if (!shown.isEmpty() && ShownControls::uncoveredAt(w, shown.center()) &&
                        ShownControls::drawsSomething(shown)) {
                        return true;
                    }
                }
            }
            return false;
        },
        "a page of the document shows", seconds);
    sweep("wait for the document's page");
    return *this;
}

Journey& Journey::waitGone(const std::string& wanted, double seconds) {
    return waitUntil([&] { return !shows(wanted); }, "\"" + wanted + "\" goes", seconds);
}

Journey& Journey::waitForDisabled(const std::string& wanted, double seconds) {
    return waitUntil(
        [&] {
            for (const auto& c : candidates(QString::fromStdString(wanted), Match::exact)) {
                if (c.inSight && !c.covered && c.control && !c.enabled) return true;
            }
            return false;
        },
        "\"" + wanted + "\" shows off", seconds);
}

Journey& Journey::staysInSight(const std::string& wanted, double seconds) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", seconds);
    const std::string step = "\"" + wanted + "\" stays in sight for " + shown + " s";
    waitFor(wanted);
    for (const double until = now() + seconds; now() < until;) {
        if (hasEnded()) fail(step, "the program ended");
        if (!shows(wanted)) fail(step, "it went while the person was reading it");
        turn(40);
    }
    return *this;
}

Journey& Journey::waitUntil(const std::function<bool()>& done, const std::string& what, double seconds) {
    const double deadline = now() + seconds;
    while (!done()) {
        if (hasEnded()) fail(what, "the program ended");
        if (now() > deadline) failWait(what, "not within " + std::to_string(static_cast<int>(seconds)) + " s");
        turn(40);
    }
    settleClick();
    return *this;
}

bool Journey::shows(const std::string& wanted) {
    for (const auto& c : candidates(QString::fromStdString(wanted), Match::exact)) {
        if (c.inSight && !c.covered) return true;
    }
    return false;
}

bool Journey::showsAbove(const std::string& upper, const std::string& lower) {
    auto topOf = [this](const std::string& text) -> std::optional<int> {
        for (const auto& c : candidates(QString::fromStdString(text), Match::exact)) {
            if (c.inSight && !c.covered) return c.whole.top();
        }
        return std::nullopt;
    };
    const auto a = topOf(upper);
    const auto b = topOf(lower);
    return a && b && *a < *b;
}

std::vector<std::string> Journey::shownContaining(const std::string& fragment) {
    std::vector<std::string> texts;
    for (const auto& c : candidates(QString::fromStdString(fragment), Match::containing)) {
        if (c.inSight && !c.covered) texts.push_back(ShownControls::normalised(c.found.text).toStdString());
    }
    return texts;
}

// ---- The window

void Journey::awaitScreenSeen() {
    QWidget* top = window();
    if (!top) return;
    const double seen = platform::QtRenderer::freshScreenSeconds();
    for (const double started = now(); now() - started < kSteadyAtMost;) {
        const QVariant shownAt = top->property(platform::QtRenderer::kScreenShownAtProperty);
        if (!shownAt.isValid() || platform::Clock::current()->monotonicSeconds() - shownAt.toDouble() >= seen) return;
        turn();
    }
}

void Journey::turn(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    noteChange();
}

void Journey::noteChange() {
    if (!window()) return;
    noteClickAnswer();
    const std::string now_ = fingerprint();
    if (now_ != lastFingerprint_) {
        lastFingerprint_ = now_;
        lastChange_ = now();
    }
}

Journey& Journey::answerClicksWithin(double seconds) {
    clickAnswer_ = seconds;
    return *this;
}

void Journey::noteClickAnswer() {
    if (pendingClick_ && !pendingClick_->changed && window()) {
        pendingClick_->changed = fingerprint(true) != pendingClick_->before;
    }
}

void Journey::scrolledByTheJourney() {
    if (pendingClick_ && !pendingClick_->changed) pendingClick_->before = fingerprint(true);
}

void Journey::settleClick() {
    if (!pendingClick_) return;
    noteClickAnswer();
    while (!pendingClick_->changed) {
        const bool ended = hasEnded();
        if (ended || now() > pendingClick_->at + clickAnswer_) {
            const PendingClick click = *pendingClick_;
            fail(click.step, ended ? "the program ended" : "nothing visible came of the click on \"" + click.clicked + "\"");
        }
        turn(40);
    }
    pendingClick_.reset();
}

void Journey::failWait(const std::string& step, const std::string& what) {
    if (pendingClick_) {
        noteClickAnswer();
        const PendingClick click = *pendingClick_;
        fail(click.step, "its road's next state never came (" + step + ": " + what + "); " +
                             (click.changed ? "the click changed only something else on the window"
                                            : "nothing visible came of the click on \"" + click.clicked + "\""));
    }
    fail(step, what);
}

void Journey::awaitInput(int releases, int keyReleases, int wheels) {
    // The input was sent, and the window has not taken it yet: what the screen reader says from here on follows it.
    inputGoes();
    auto* counter = static_cast<InputCounter*>(inputCounter_.get());
    const double deadline = now() + 10;
    const int windows = counter->windowsMadeAnew;
    // The loop sleeps until an event comes (the events sent, or this timer's
    // tick to look at the deadline) instead of asking again at once.
    QTimer tick;
    tick.start(10);
    while (counter->releases < releases || counter->keyReleases < keyReleases || counter->wheels < wheels) {
        // What the first of the events did made the window anew: the rest of
        // them (a key's release) went to the window that is gone, as a
        // person's would have. The next input goes to the new one.
        if (counter->windowsMadeAnew != windows) break;
        if (now() > deadline) {
            fail("input", QGuiApplication::focusWindow()
                              ? "Qt never received the events sent through the X server"
                              : "Qt never received the events sent through the X server: no window of the program has "
                                "the keyboard, so every key goes elsewhere");
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();
    // What the input changed (a new screen) is a change like any other: a
    // window that stands still is judged from there on, not from before the input.
    noteChange();
}

std::string Journey::fingerprint(bool answers) {
    // The window is looked over again only once Qt has delivered an event
    // since the last look: a wait looks every 25 ms, mostly at a window
    // that stands still, and a walk of the whole window each time took a
    // good part of a journey's processor time.
    auto& last = lastLooks_[answers ? 1 : 0];
    const auto* counter = static_cast<InputCounter*>(inputCounter_.get());
    if (counter && last.events == counter->events) return last.value;
    last.value = lookOver(answers);
    if (counter) last.events = counter->events;
    return last.value;
}

std::string Journey::lookOver(bool answers) {
    std::ostringstream out;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        out << top->metaObject()->className() << top->geometry().x() << ',' << top->geometry().y() << ';';
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            if (!w->isVisible()) continue;
            // The ring drawn around the focused control goes with the focus.
            if (answers && w->objectName() == "focusRing") continue;
            const QPoint at = w->mapTo(top, QPoint(0, 0));
            // A widget made again in the same place is a change too: a click between its press and release is lost.
            out << static_cast<const void*>(w) << '@' << at.x() << ',' << at.y() << ',' << w->width() << ',' << w->height() << (w->isEnabled() ? 'e' : 'd');
            auto* edit = qobject_cast<QLineEdit*>(w);
            auto field = edit ? platform::QtViewAdapter::bound<platform::TextField>(edit) : nullptr;
            if (answers && field) {
                // A field may show its text otherwise while it is edited (a card
                // number whole, then only its last digits): what it holds counts
                // (of a password, only how long it is).
                if (!field->isSecureTextEntry()) out << '|' << field->text();
                out << '[' << field->text().size() << ']';
            } else {
                for (const QString& said : ShownControls::textsOf(w)) out << '|' << said.toStdString();
                if (edit) out << '[' << edit->text().size() << ']';
            }
            if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable()) {
                out << (button->isChecked() ? 'c' : 'u');
            } else if (auto* said = QAccessible::queryAccessibleInterface(w); said && said->state().checkable) {
                // A drawn toggle (a switch) tells its position to a screen reader.
                out << (said->state().checked ? 'c' : 'u');
            }
            if (auto* list = qobject_cast<QAbstractItemView*>(w)) out << 'r' << list->currentIndex().row();
            if (const auto scroller = ShownControls::scrollerOf(w)) {
                out << 's' << scroller.vertical->value() << '/' << (scroller.horizontal ? scroller.horizontal->value() : 0);
            }
            out << ';';
        }
    }
    // The caret in a field is seen; a focused button is not told apart.
    QWidget* focus = QApplication::focusWidget();
    if (!answers && (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus))) out << "focus@" << focus;
    return out.str();
}

std::string Journey::applicationLog() const {
    std::string all;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(platform::AppContainer::documentsDirectory(), error)) {
        if (entry.path().extension() == ".log") all += readFile(entry.path());
    }
    return all;
}

std::string Journey::screen() const {
    const auto shown = views();
    if (!shown) return "(no window)";
    return veltro::ScreenSteps::nameOf(shown->topViewController());
}

void Journey::sweep(const std::string& step) {
    if (hasEnded()) fail(step, "the program ended");
    // Someone watching the journey (VELTRO_JOURNEY_PAUSE seconds) sees each step.
    if (const char* pause = std::getenv("VELTRO_JOURNEY_PAUSE"); pause && std::atof(pause) > 0) {
        for (const double until = now() + std::atof(pause); now() < until;) turn(40);
    }
    listenToScreen(step);
    sweepLayout(step);
    for (const auto& fault : ShownControls::unnamedControls(window())) {
        const std::string key = screen() + "|" + fault;
        if (!reportedNames_.insert(key).second) continue;
        shot("unnamed");
        report(journeyName_ + ", on " + screen() + " after " + step + ": a control a screen reader cannot name: " + fault);
    }
    for (const auto& fault : ShownControls::keyLikeTexts()) {
        const std::string key = screen() + "|key|" + fault;
        if (!reportedNames_.insert(key).second) continue;
        shot("key-like");
        report(journeyName_ + ", on " + screen() + " after " + step + ": a text that reads like a key: " + fault);
    }
    // The texts in sight, read once for the rules below.
    const auto lines = ShownControls::linesInSight();
    // In either language, each text is written as the shop writes it (an
    // hour's AM or PM, a card's brand, a label's colon, Entrega).
    for (const auto& line : lines) {
        const auto& why = lineFaults(line).misWritten;
        if (why.empty() || !reportedNames_.insert(screen() + "|wording|" + line).second) continue;
        shot("wording");
        report(journeyName_ + ", on " + screen() + " after " + step + ": a text that " + why + ": \"" + line + "\"");
    }
    // Each text wrong only in its place (a screen, after a choice, on a
    // Spanish desktop) is looked for where it is wrong.
    for (const auto& line : lines) {
        const auto why = testsupport::misWrittenIn(line, screen(), platform::StringTable::spanish(), choices_);
        if (why.empty() || !reportedNames_.insert(screen() + "|in-context|" + line).second) continue;
        shot("wording");
        report(journeyName_ + ", on " + screen() + " after " + step + ": a text that " + why + ": \"" + line + "\"");
    }
    // A Spanish desktop's screen shows no English text of the program's
    // tables or of the Sandbox's content.
    if (platform::StringTable::spanish()) {
        const auto& translations = Translations::shipped();
        for (const auto& line : lines) {
            auto& faults = lineFaults(line);
            if (!faults.englishRead) {
                faults.englishRead = true;
                if (translations.englishOnly().contains(line)) {
                    faults.english = "an English text on a Spanish screen: \"" + line + "\"";
                } else if (const auto words = translations.englishWordsIn(line); !words.empty()) {
                    std::string named;
                    for (const auto& word : words) named += (named.empty() ? "\"" : ", \"") + word + "\"";
                    faults.english = "English words (" + named + ") in a Spanish text: \"" + line + "\"";
                }
            }
            const std::string& fault = faults.english;
            if (fault.empty()) continue;
            const std::string key = screen() + "|english|" + line;
            if (!reportedNames_.insert(key).second) continue;
            shot("english");
            report(journeyName_ + ", on " + screen() + " after " + step + ": " + fault);
        }
    }
    // In either language, every page and link the window asked for is there.
    for (const auto& missing : missingPages()) {
        if (!reportedNames_.insert("404|" + missing).second) continue;
        report(journeyName_ + ", on " + screen() + " after " + step + ": a page or link that answers 404: " + missing);
    }
    for (const auto& fault : ShownControls::deadControls()) {
        const std::string key = screen() + "|dead|" + fault;
        if (!reportedNames_.insert(key).second) continue;
        shot("dead");
        report(journeyName_ + ", on " + screen() + " after " + step + ": a control that answers nothing: " + fault);
    }
}

Journey::LineFaults& Journey::lineFaults(const std::string& line) {
    auto [known, fresh] = lineFaults_.try_emplace(line);
    if (fresh) known->second.misWritten = testsupport::misWritten(line);
    return known->second;
}

void Journey::sweepLayout(const std::string& step) {
    QWidget* top = window();
    if (!top) return;
    // Judged once the window stands still: a screen half laid out is no fault.
    for (const double started = now(); now() - lastChange_ < kSteadySeconds && now() - started < kSteadyAtMost;) turn();
    auto* face = QAccessible::queryAccessibleInterface(window());
    const std::string title = face ? text(face->text(QAccessible::Name)) : std::string();
    auto found = layout_.faults(window(), screen() + "|" + title);
    // A fault that goes by itself within moments (an answer that fills the
    // bar again, a page still settling) is none: only what stays is told.
    for (const double started = now(); !found.empty() && now() - started < kSteadyAtMost;) {
        turn(100);
        if (!window()) return;
        auto still = layout_.faults(window(), screen() + "|" + title);
        std::erase_if(found, [&still](const std::string& fault) { return std::find(still.begin(), still.end(), fault) == still.end(); });
    }
    for (const auto& fault : found) {
        const std::string key = screen() + "|layout|" + fault;
        if (!reportedNames_.insert(key).second) continue;
        shot("layout");
        report(journeyName_ + ", on " + screen() + " after " + step + " (the window " + std::to_string(window()->width()) +
               " px wide): " + fault);
    }
}

Journey& Journey::resizeTo(int width) {
    const std::string step = "make the window " + std::to_string(width) + " px wide";
    QWidget* top = window();
    if (!top || !input_) fail(step, "no window to resize");
    const auto sameWindow = [this, step](const std::string& when) {
        char ids[64];
        std::snprintf(ids, sizeof ids, "0x%lx, now 0x%lx", windowId_, static_cast<unsigned long>(window()->winId()));
        if (window()->winId() != windowId_) fail(step, when + ": the window was made anew (the X window was " + ids + ")");
        const auto shown = input_->shownWindow(windowId_);
        if (!shown) fail(step, when + ": the program's X window is no longer shown");
        return *shown;
    };
    const auto before = sameWindow("before the resize");
    input_->resizeWindow(windowId_, width, top->height());
    waitUntil([this, width] { return window() && window()->width() == width; },
              "the window " + std::to_string(width) + " px wide");
    const auto after = sameWindow("after the resize");
    if (after.x != before.x || after.y != before.y || after.width != width || after.height != before.height) {
        fail(step, "the X window lies at " + std::to_string(after.x) + "," + std::to_string(after.y) + " " +
                       std::to_string(after.width) + "x" + std::to_string(after.height) + ", not at " +
                       std::to_string(before.x) + "," + std::to_string(before.y) + " " + std::to_string(width) + "x" +
                       std::to_string(before.height));
    }
    sweep(step);
    return *this;
}

Journey& Journey::lookAcrossWidths(std::initializer_list<int> widths) {
    settleClick();
    for (const int width : widths) {
        if (window() && window()->width() != width) resizeTo(width);
        const std::string step = "look over the page " + std::to_string(width) + " px wide";
        wheelPageToTop();
        sweepDownThePage(step);
        wheelPageToTop();
    }
    return *this;
}

void Journey::wheelPageToTop() {
    for (int i = 0; i < 100; ++i) {
        const ShownControls::Scroller scroller = ShownControls::mainScroller(window());
        if (!scroller || scroller.vertical->value() <= scroller.vertical->minimum()) return;
        const auto point = ShownControls::wheelPointFor(scroller);
        if (!point) return;
        const int before = static_cast<InputCounter*>(inputCounter_.get())->wheels;
        input_->wheel(point->x(), point->y(), -10);
        awaitInput(0, 0, before + 1);
        turn(30);
    }
}

void Journey::sweepDownThePage(const std::string& step) {
    sweep(step);
    for (int stop = 0; stop < 40; ++stop) {
        const ShownControls::Scroller scroller = ShownControls::mainScroller(window());
        if (!scroller) return;
        QScrollBar* bar = scroller.vertical;
        if (bar->value() >= bar->maximum()) return;
        const auto point = ShownControls::wheelPointFor(scroller);
        if (!point) return;
        // Most of a page a time: what stood at its foot shows again at its top.
        const int notchPixels = std::max(1, bar->singleStep() * QApplication::wheelScrollLines());
        const int notches = std::max(1, scroller.viewport->height() * 3 / 4 / notchPixels);
        const int before = static_cast<InputCounter*>(inputCounter_.get())->wheels;
        const int was = bar->value();
        input_->wheel(point->x(), point->y(), notches);
        awaitInput(0, 0, before + 1);
        for (const double started = now(); bar->value() == was && now() - started < 1.0;) turn(20);
        sweep(step);
    }
}

std::vector<std::string> Journey::missingPages() {
    std::vector<std::string> missing;
    // Only what the Sandbox wrote since the last look, read from where that
    // look ended: its log grows with every request of the journey.
    std::ifstream in(stepFile("sandbox", "log"), std::ios::binary);
    in.seekg(static_cast<std::streamoff>(sandboxLogRead_));
    if (!in) return missing;
    const std::string added((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only whole lines: the Sandbox may be writing the last one.
    const auto end = added.rfind('\n');
    if (end == std::string::npos) return missing;
    std::istringstream lines(added.substr(0, end + 1));
    sandboxLogRead_ += end + 1;
    constexpr std::string_view kNotFound = " -> 404";
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("GET /", 0) != 0 || !line.ends_with(kNotFound)) continue;
        const std::string path = line.substr(4, line.size() - 4 - kNotFound.size());
        // A gateway call's 404 is an answer about the account; the web engine
        // asks a site's icon by itself, for no page or link.
        if (path.rfind("/api/", 0) == 0 || path == "/favicon.ico") continue;
        missing.push_back("GET " + path);
    }
    return missing;
}

void Journey::listenToScreen(const std::string& step) {
    QWidget* top = window();
    auto* face = QAccessible::queryAccessibleInterface(top);
    const std::string title = face ? text(face->text(QAccessible::Name)) : std::string();
    if (!screensHeard_.insert(screen() + "|" + title).second) return;
    // Heard once the window has stood still, as a person hears it.
    for (const double started = now(); now() - lastChange_ < kSteadySeconds && now() - started < kSteadyAtMost;) turn();
    auto found = testsupport::accessibilityFindings(top);
    // The Tab round moves the focus through the whole screen at once: a screen
    // reader listening hears it all and falls behind (it drops what it cannot
    // keep up with). There the reader's speech is the judge of the focus.
    if (!reader_) {
        const auto tab = testsupport::tabCycleFindings(top);
        found.insert(found.end(), tab.begin(), tab.end());
    }
    for (const auto& finding : found) {
        heardFaults_.push_back("\"" + title + "\" (" + screen() + ", after " + step + "): " + finding.control + ": " +
                               finding.fault);
    }
}

void Journey::report(const std::string& message) { ADD_FAILURE() << message; }

std::filesystem::path Journey::stepFile(const std::string& name, const std::string& extension) {
    std::string safe;
    for (char c : name) safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return runFolder_ / (journeyName_ + "-" + safe + "." + extension);
}

Journey& Journey::shot(const std::string& name) {
    if (!window()) return *this;
    // The picture is taken once the window has stood still for a moment.
    for (const double started = now(); now() - lastChange_ < kSteadySeconds && now() - started < kSteadyAtMost;) turn();
    ++stepNumber_;
    char number[16];
    std::snprintf(number, sizeof number, "%02d", stepNumber_);
    QWidget* top = window();
    QScreen* screen = top->screen() ? top->screen() : QGuiApplication::primaryScreen();
    const QRect frame = top->frameGeometry();
    const QPixmap picture = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    picture.save(QString::fromStdString(stepFile(std::string(number) + "-" + name, "png").string()));
    return *this;
}

void Journey::fail(const std::string& step, const std::string& what) {
    // A failed journey has no click left to answer.
    pendingClick_.reset();
    std::string outline;
    if (const auto shown = views()) outline = platform::OutlineRenderer::render(*shown);
    if (outline.size() > 6000) outline = outline.substr(0, 6000) + "\n...";
    shot("failed");
    const std::string message = journeyName_ + ", on " + screen() + ", step " + step + ": " + what +
                                "\n(screenshots and logs in " + runFolder_.string() + ")\n" + outline;
    report(message);
    throw std::runtime_error("the journey stopped: " + step);
}

std::string Journey::copy(const std::string& english, const std::string& field) {
    if (!platform::StringTable::spanish()) return english;
    const auto spanish = Translations::shipped().spanishOf(english, field);
    if (!spanish) {
        ADD_FAILURE() << "the Sandbox's content has no one Spanish for \"" << english << "\" in its field " << field;
        return english;
    }
    return *spanish;
}

} // namespace journeys
