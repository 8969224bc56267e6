#pragma once

#include "tests/journeys/support/SandboxProcess.hpp"
#include "tests/journeys/support/ScreenReader.hpp"
#include "tests/journeys/support/SessionBus.hpp"
#include "tests/journeys/support/ShownLayout.hpp"
#include "tests/journeys/support/VirtualDisplay.hpp"
#include "tests/journeys/support/XInput.hpp"

#include <QPointer>
#include <QRect>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class QAction;
class QObject;
class QWidget;

namespace testing {
class TestEventListener;
}

namespace platform {
class QtWindowSession;
class Window;
} // namespace platform

namespace veltro {
class VeltroProgram;
}

namespace journeys {

// The shipped resources in a folder of the test's own, their environment
// lists pointed at the Sandbox at `baseUrl` instead of the shipped port.
std::filesystem::path shippedResourcesFor(const std::string& baseUrl);

// A person's session with the shipped program: its own X server, the Sandbox
// as its own process with the shipped fixtures, a fresh data folder, and the
// program's own composition in a real window on Qt's X platform. The journey
// acts only as a person can: it finds what the window shows by its text or
// its spoken name, scrolls it into sight with the wheel, and clicks, types
// and presses keys through the X server. Every step is followed by a sweep:
// the program still runs, and every control in sight has a name a screen
// reader can say; on each screen it reaches, what a screen reader hears of
// it is swept too (told at the journey's end). A click is answered by the
// state the road's next wait allows: a click followed by a wait that never
// comes fails as the click's step. A click followed by anything else (or a
// wait whose state already showed) must still change what the window shows
// within 10 s (clickInert names the exceptions and why). A step that fails names the screen, the control
// and the step, and leaves a screenshot of the window in the run's folder
// (build/<preset>/journeys/<run>/); the journey then stops.
class Journey {
public:
    // How long a step waits for what it needs to show, on the wall clock.
    static constexpr double kWait = 30.0;

    Journey();
    ~Journey();
    Journey(const Journey&) = delete;
    Journey& operator=(const Journey&) = delete;

    // Starts the program (it shows the welcome screen first).
    Journey& launch();
    // Before launch(): Debian's screen reader listens to the window, as it
    // does for a person who has turned it on (ScreenReader).
    Journey& listenWithScreenReader();
    // Waits until the screen reader says something containing `text`, after
    // the journey's last key, click or typing and after what heard() took
    // last; fails with what it said meanwhile.
    Journey& heard(const std::string& text, double seconds = kWait);
    // The same for something said that is `text` and nothing more ("checked", not "not checked").
    Journey& heardExactly(const std::string& text, double seconds = kWait);
    // As heard(), failing when something said on the way to it contains
    // `unwanted` (a place the reader was moved to that the person never went).
    Journey& heardWithout(const std::string& text, const std::string& unwanted, double seconds = kWait);
    // Waits to hear each of `texts`, as heard does, in any order: what comes
    // in together (a screen's title and the control the focus lands on) may
    // be said either way round on a busy machine. Takes up to the last of them.
    Journey& heardEach(const std::vector<std::string>& texts);
    // Waits to hear `text`, as heard does, and fails when anything said since
    // what was heard last is a character of `secret` alone: a secret typed
    // is heard by its marks.
    Journey& heardWithoutCharacterOf(const std::string& text, const std::string& secret);
    // Shows `window` on this journey's X server in place of the program: the
    // harness's own checks are tried on windows made to fail them.
    Journey& open(std::shared_ptr<platform::Window> window);
    // After open(): each key the window is sent waits `milliseconds` before
    // it reaches the window, one key after another, as with a busy screen
    // reader listening (Qt's accessibility bridge holds each key until the
    // reader answers): the harness's check that it awaits every key it sends.
    Journey& holdKeysAsABusyReader(int milliseconds);
    // Welcome, the location question (left off) and what's new up to the tab
    // bar on the Dashboard, in the desktop's language. While the campaign
    // runs, its page must come over the tab bar, never over a page of the
    // first run, and is answered; once it is over, the program asks for it
    // and no page of it shows.
    Journey& answerTheFirstRun();
    // The same by the keyboard alone: Tab to each page's Continue, and once
    // the window stands still (the page before it gone), Return; the focus
    // must have stayed where Tab put it.
    Journey& answerTheFirstRunByKeys();
    // The campaign the journeys made from now on meet, set before the Journey
    // is made (DesktopLanguage sets it from its variant); running unless told.
    static void meetTheCampaign(Campaign campaign);
    // The campaign page's title, in the desktop's language.
    static std::string campaignTitle();
    // The program's own word for `key` in the desktop's language (its string
    // table "Localizable", or `table`), so that a journey reads in either.
    static std::string word(const std::string& key, const std::string& table = "Localizable");
    // The same with each "%@" of the text in turn replaced by one of `values`.
    static std::string wordWith(const std::string& key, const std::vector<std::string>& values,
                                const std::string& table = "Localizable");
    // The Sandbox's text `english` (of its content or its copy) as a person
    // reads it on this desktop: the Spanish text at its place on a Spanish
    // one; a text the Spanish side lacks fails the journey's test.
    static std::string copy(const std::string& english);
    // The desktop's language for the program started next ("es_US.UTF-8").
    static void speakLanguage(const std::string& locale);
    // From the profile menu: the sign-in form with the fixtures' password of
    // `user`, up to the Dashboard greeting `greeting`.
    Journey& signInFromTheMenu(const std::string& user, const std::string& greeting);
    // The same by keys alone: Tab to each control, Return to press it.
    Journey& signInFromTheMenuByKeys(const std::string& user, const std::string& greeting);
    // The same by keys alone: Tab to each control, Return to press it.
    Journey& signInByKeysFromTheMenu(const std::string& user, const std::string& greeting);

    // The person starts the program a second time with `entry` (a link, a
    // quick action: `veltro-beta --open <entry>`, as the desktop's menu or a
    // link does): that start hands the entry to this running window and ends,
    // while the window goes on turning; fails when it did not say so.
    Journey& startAgainWith(const std::string& entry);

    // Clicks the one control in sight that shows `text` or is named so,
    // scrolled into sight first.
    Journey& click(const std::string& text);
    // The `index`th (from 0, top to bottom, left to right) of several showing `text`.
    Journey& clickNth(const std::string& text, int index);
    // A control whose shown text contains `fragment`.
    Journey& clickContaining(const std::string& fragment);
    // Clicks the control showing `text` (dx, dy) pixels from its middle, a
    // point inside what is in sight of it: a place on a map beside its pin.
    Journey& clickAside(const std::string& text, int dx, int dy);
    // Two clicks a person's double click apart (kDoubleClickGapMs).
    Journey& doubleClick(const std::string& text);
    static constexpr int kDoubleClickGapMs = 150;
    // A double click whose second click lands the moment the screen the first
    // one opened comes into sight (as on a machine where that screen comes
    // sooner than the second click), at the same point.
    Journey& doubleClickIntoTheNextScreen(const std::string& text);
    // A click that shows nothing, and why that is right.
    Journey& clickInert(const std::string& text, const std::string& why);
    // Clicks the middle of the in-app web page titled `title`, once it is
    // drawn in sight: what the page shows there (a page whose link fills it).
    Journey& clickWebPage(const std::string& title, double seconds = kWait);
    // Presses Tab until the keys are inside the web page of that title (on
    // its first link, where it has one, as the engine puts them).
    Journey& tabIntoWebPage(const std::string& title);
    // Clicks the field shown with `field` (its placeholder, caption or name),
    // selects what it holds and types `text` over it.
    Journey& type(const std::string& field, const std::string& text);
    // Types a card into the card form in front (name, number, ZIP and security
    // code; the expiry picked on its chooser by its month and year) and waits
    // until the form shows the ZIP code.
    Journey& typeCard(const std::string& name, const std::string& number, int month, const std::string& year,
                      const std::string& zip, const std::string& code);
    // For each way ("Escape", "Return" or a button's title): clicks `opener`,
    // waits for an alert or sheet, answers it that way and sees it close
    // (within `seconds` each). `index` picks among several openers of the same name (clickNth).
    Journey& alertClosesBy(const std::string& opener, const std::vector<std::string>& ways, int index = 0,
                           double seconds = kWait);
    // Whether an alert or an action sheet is over the window.
    bool showsAlert();
    // Puts `text` on the desktop's clipboard, as a person copies it in another program.
    static void copyToClipboard(const std::string& text);
    // Clicks the field shown with `field`, selects what it holds and pastes
    // the clipboard over it (Control+V).
    Journey& pasteInto(const std::string& field);
    // A key by its X name: "Return", "Escape", "Tab"; "ctrl+a" with Control held.
    Journey& press(const std::string& key);
    // Closes the window as a person does with the window manager's close
    // button; what follows (the program ends, or the window stays) is for the
    // journey's next step to wait for.
    Journey& closeWindow();
    // Presses Tab (Shift+Tab when `backwards`) until the focused control shows
    // `text` (its title, its field's placeholder, a text inside it or its
    // spoken name); fails when a whole round never reaches it.
    Journey& tabTo(const std::string& text, bool backwards = false);
    // Once the window stands still, the focused control shows `text`: a new
    // screen's first focus, the control a person left it on.
    Journey& focusIsOn(const std::string& text);
    // Presses Tab (Shift+Tab when `backwards`) once: the next stop must show `text`.
    Journey& nextTabStopIs(const std::string& text, bool backwards = false);
    // Types `text` with the keyboard into whatever has the focus.
    Journey& typeKeys(const std::string& text);
    // Drags from the middle of what shows `text` by (dx, dy).
    Journey& drag(const std::string& text, int dx, int dy);
    // Wheels the page on top down to its end.
    Journey& scrollToEnd();
    // Gives the window that width, as a person does who widens or narrows it
    // (its height stays); every step after it is swept at that width. The
    // window must stay the one the program opened: the same X window, still
    // shown where it was and as large as asked (one destroyed and made anew,
    // as Qt does to give a window another kind of surface, loses a person's
    // place, focus and resize under way).
    Journey& resizeTo(int width);
    // The screen in front looked over at a desktop's widths and back at a
    // phone's: at each of `widths` in turn the window takes it and the page
    // is wheeled from its top to its end, swept at each stop as every step is
    // (its layout, its names, an English text on a Spanish desktop), then
    // wheeled back to its top. The window ends at the last width.
    Journey& lookAcrossWidths(std::initializer_list<int> widths = {1024, 1600, 375});
    // Turns the wheel `steps` notches (downwards when positive) over the
    // middle of what shows `over`, in sight: what lies under it scrolls.
    Journey& wheel(const std::string& over, int steps);
    // Turns it a notch at a time (`direction` 1 down, -1 up) over what shows
    // the text `over` gives (asked before each notch: what lies under the
    // pointer moves) until `done` holds; fails saying `what` after `most` notches.
    Journey& wheelUntil(const std::function<std::string()>& over, int direction, const std::function<bool()>& done,
                        const std::string& what, int most = 100);

    // Waits until `text` shows (exactly, or as part of a text).
    Journey& waitFor(const std::string& text, double seconds = kWait);
    Journey& waitForContaining(const std::string& fragment, double seconds = kWait);
    // Waits until an in-app web page in sight has shown the document titled
    // `title` and something of it is drawn on the screen.
    Journey& waitForWebPage(const std::string& title, double seconds = kWait);
    // Waits until a document's page in sight is drawn on the screen (a preview's page).
    Journey& waitForDocumentPage(double seconds = kWait);
    // The person reads what shows `text` for `seconds`: it must stay in sight
    // all that time (what the person has not left yet is not swept away); fails
    // the moment it is gone.
    Journey& staysInSight(const std::string& text, double seconds);
    // Waits until nothing in sight shows `text`.
    Journey& waitGone(const std::string& text, double seconds = kWait);
    // Until the control showing `text` is in sight, uncovered and off: greyed
    // out, as a button that waits for something a person must do first.
    Journey& waitForDisabled(const std::string& text, double seconds = kWait);
    // Waits until `done` holds, turning the window meanwhile; fails saying `what`.
    Journey& waitUntil(const std::function<bool()>& done, const std::string& what, double seconds = kWait);
    // Whether `text` shows in sight now.
    bool shows(const std::string& text);
    // The part in sight of what shows `text`, uncovered, on the screen.
    std::optional<QRect> shownAt(const std::string& text);
    // Where what shows `text` is drawn whole in sight, uncovered; nothing
    // while a part of it is cut by the edge of what it scrolls in.
    std::optional<QRect> shownWholeAt(const std::string& text);
    // Whether `upper` shows above `lower` (both in sight).
    bool showsAbove(const std::string& upper, const std::string& lower);
    // The shown texts in sight that contain `fragment`.
    std::vector<std::string> shownContaining(const std::string& fragment);

    // Saves a screenshot of the window as `<journey>-<nn>-<name>.png`.
    Journey& shot(const std::string& name);
    SandboxProcess& sandbox() { return sandbox_; }
    // The run's folder: its screenshots and logs.
    const std::filesystem::path& runFolder() const { return runFolder_; }
    // What the application's log (the QA build's dated log in its documents folder) holds so far.
    std::string applicationLog() const;
    // The screen on top, for messages.
    std::string screen() const;
    // The password the Sandbox's fixtures give `user`.
    static std::string passwordOf(const std::string& user) { return "test-" + user + "-pass"; }
    // Every character of the keyboard's printable range, from the blank to "~",
    // then a few a Spanish keyboard gives: what a person may type into any field.
    static std::string everyPrintableCharacter();
    // What the field that has the keys holds now ("" when no field has them).
    std::string focusedFieldText() const;

    // How long a click followed by no wait has to change what the window shows.
    static constexpr double kClickAnswer = 10.0;
    // The same for this journey: the harness's own checks of a click that
    // shows nothing need not wait out the whole time.
    Journey& answerClicksWithin(double seconds);

    // What the journey found: a widget in sight, or an entry of an open menu.
    struct Found {
        QPointer<QWidget> widget;
        QAction* action = nullptr;
        QRect shown;  // the part in sight, on the screen
        QString text;
    };

private:
    enum class Match { exact, containing };
    struct Candidate;

    Journey& answerTheFirstRunWith(bool byKeys);
    // Clicks the field shown with `field` until it takes the keyboard, and selects what it holds.
    void clickIntoField(const std::string& field, const std::string& step);
    // One press of Tab (Shift+Tab), once the window has taken it.
    void tabOnce(bool backwards);

    std::vector<Candidate> candidates(const QString& text, Match match);
    std::optional<Found> locate(const std::string& text, Match match, int index, bool forClick, double seconds,
                                bool forField = false);
    // Clicks what was found; when the click went elsewhere (the control was
    // drawn anew meanwhile), finds it `again` and clicks once more.
    Journey& clickFound(const Found& found, const std::string& step, int count, bool mustShowSomething,
                        const std::function<std::optional<Found>()>& again = {});
    // A click waiting for its answer: the road's next wait gives it, or
    // (when anything else comes next) a change of what the window shows.
    struct PendingClick {
        std::string step;
        std::string clicked;
        std::string before;  // fingerprint(true) as the click went
        double at = 0;
        bool changed = false;
    };
    // Notes whether the pending click's window has changed since the click.
    void noteClickAnswer();
    // The next step is no wait, or the wait's state came (it may have shown
    // before the click): the pending click must have changed what the window shows.
    void settleClick();
    // The journey's own wheel is no answer to a pending click: what it scrolled is taken as the click's window.
    void scrolledByTheJourney();
    // A wait's state never came: the failure is the pending click's, when one waits.
    [[noreturn]] void failWait(const std::string& step, const std::string& what);

    // The window in front of the person, whether it was closed, and the views it shows.
    QWidget* window() const;
    bool hasEnded() const;
    std::shared_ptr<platform::Window> views() const;
    // The desktop's runtime folder (XDG_RUNTIME_DIR): the session's sockets are there.
    static std::filesystem::path runtimeFolder();
    // The desktop's own display and runtime folder in the environment the
    // session's services and the program inherit.
    void prepareDesktop();
    void prepareDisplay();
    // Counts the input Qt receives and waits until the window shows, with the keyboard.
    void takeWindow();
    // Where no window has the system's focus, the window `target` is in
    // takes it before a click, as a window manager gives it back once a
    // window over it closed (the fingerprint prompt): the X server alone
    // leaves no window focused then, and a click came to nothing once on a
    // window the system counted inactive.
    void focusWindowOf(QWidget* target, const std::string& step);
    bool scrollTowards(const Candidate& candidate);
    // Wheels the page in front to its top, or from its top to its end a page
    // at a time, sweeping at each stop (`step` names them).
    void wheelPageToTop();
    void sweepDownThePage(const std::string& step);
    bool scrollSearchStep();
    // What the sweep's rules find in a text in sight, whatever the screen:
    // a text read once is not read again (most texts stay in sight for
    // many steps, and the rules' patterns are dear to run).
    struct LineFaults {
        std::string misWritten;  // how the shop writes it otherwise
        bool englishRead = false;
        std::string english;  // as a Spanish screen's fault
    };
    LineFaults& lineFaults(const std::string& line);
    std::unordered_map<std::string, LineFaults> lineFaults_;
    // What the window shows; `answers` leaves out what only follows the
    // keyboard's focus (which control has it, its ring, a field's caret and
    // the text a field shows only while edited): a click's answer is none of those.
    std::string fingerprint(bool answers = false);
    // The walk of the window that fingerprint() keeps until Qt delivers an event.
    std::string lookOver(bool answers);
    // The last look of each kind, and how many events Qt had delivered then
    // (none yet: no look kept).
    struct Look {
        std::optional<unsigned long> events;
        std::string value;
    };
    Look lastLooks_[2];
    void turn(int milliseconds = 25);
    // Notes whether the window changed since the last look (a pending click's answer, the time of the last change).
    void noteChange();
    // A person aims at what a screen shows once it has been in sight long
    // enough to be seen: the window takes no click before
    // (QtRenderer::freshScreenSeconds), so a click waits for that.
    void awaitScreenSeen();
    void awaitInput(int releases, int keyReleases, int wheels);
    void sweep(const std::string& step);
    // How the texts and controls in sight are laid out (ShownLayout), once the window stands still.
    void sweepLayout(const std::string& step);
    // The pages, pictures and links (anything but the gateway's calls) the
    // Sandbox has answered 404 since the last look, from its log: "GET /es/web/x".
    std::vector<std::string> missingPages();
    // On each screen the journey reaches: what a screen reader hears of it.
    void listenToScreen(const std::string& step);
    void report(const std::string& message);
    // What the screen reader says next follows this input.
    void inputGoes();
    Journey& hear(const std::string& text, bool whole, double seconds, const std::string& unwanted = {});
    [[noreturn]] void fail(const std::string& step, const std::string& what);
    std::filesystem::path stepFile(const std::string& name, const std::string& extension);

    int terminal_ = -1;
    ::testing::TestEventListener* failures_ = nullptr;
    std::filesystem::path runFolder_;
    std::string journeyName_;
    int stepNumber_ = 0;
    VirtualDisplay display_;
    // The desktop's session bus: the program and the screen reader find it, and start none of their own.
    SessionBus bus_;
    SandboxProcess sandbox_;
    std::unique_ptr<XInput> input_;
    std::unique_ptr<ScreenReader> reader_;
    std::unique_ptr<veltro::VeltroProgram> program_;
    std::unique_ptr<platform::QtWindowSession> session_;
    std::shared_ptr<platform::Window> opened_;
    std::unique_ptr<QObject> inputCounter_;
    std::unique_ptr<QObject> keyHolder_;
    // The X window the program opened (takeWindow).
    unsigned long windowId_ = 0;
    int argc_ = 1;
    std::vector<char*> argv_;
    std::string programName_ = "veltro-beta";
    std::set<std::string> reportedNames_;
    ShownLayout layout_;
    // The screens listened to, and what was found on them; told at the journey's end.
    std::set<std::string> screensHeard_;
    std::vector<std::string> heardFaults_;
    // Scroll search state: the page is searched downwards first, then upwards.
    int searchDirection_ = 1;
    double lastChange_ = 0;
    std::string lastFingerprint_;
    std::optional<PendingClick> pendingClick_;
    // The texts of the controls the person clicked, or pressed Return or
    // space on after Tab reached them, in order: what the person chose, for
    // the words that are wrong only after a choice (ShopWording).
    std::vector<std::string> choices_;
    std::string tabbedTo_;
    double clickAnswer_ = kClickAnswer;
    // How much of the Sandbox's log missingPages() has read.
    std::size_t sandboxLogRead_ = 0;
    // What this journey's Sandbox was told of the campaign.
    Campaign campaign_ = Campaign::running;

public:
    // copy(english) as the content's field `field` holds it: one English text
    // the Spanish content says in two ways ("Checkout" is "Pago" as the
    // checkout's title, upgradecheckoutheader, and "Pagar" as the cart's
    // button, chkOutBtnTxt).
    static std::string copy(const std::string& english, const std::string& field);
};

} // namespace journeys
