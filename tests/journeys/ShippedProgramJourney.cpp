#include "Platform/Qt/QtRenderer.hpp"
#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"
#include "tests/journeys/support/SandboxProcess.hpp"
#include "tests/journeys/support/ShippedProgram.hpp"
#include "tests/journeys/support/VirtualDisplay.hpp"
#include "tests/journeys/support/XInput.hpp"
#include "tests/support/RenderGrabs.hpp"
#include "tests/support/TestPaths.hpp"

#include "Platform/System/AppContainer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace shipped_program_journey {

using journeys::Journey;
using journeys::ShippedProgram;

double seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What the window shows named `name` (with the role `role`, unless empty),
// enabled and on the screen.
std::optional<ShippedProgram::Shown> find(const std::vector<ShippedProgram::Shown>& shown, const std::string& role,
                                          const std::string& name) {
    for (const auto& s : shown) {
        if ((role.empty() || s.role == role) && s.name == name && s.enabled && s.width > 0 && s.height > 0) return s;
    }
    return std::nullopt;
}

// A person starts `veltro-beta` from its build, as from a desktop's menu: the
// program's own start-up (its main, the display check, the window, the
// instance lock), not its composition inside the test. The journey sees the
// window only as a screen reader and the X server show it, and acts only by
// the X server's mouse and keyboard.
class ShippedProgramJourney : public journeys::DesktopLanguage {
protected:
    void SetUp() override {
        DesktopLanguage::SetUp();
        run_ = testsupport::grabFolder(std::filesystem::path(VELTRO_RENDER_OUTPUT_DIR).parent_path() / "journeys");
        std::cerr << "ShippedProgramJourney: logs in " << run_.string() << "\n";
        std::string why;
        ASSERT_TRUE(display_.start(run_ / "xvfb.log", why)) << why;
        ASSERT_TRUE(sandbox_.start(run_ / "sandbox.log", GetParam().campaign, why)) << why;
        const auto home = platform::AppContainer::root() / "person";
        std::filesystem::create_directories(home);
        ASSERT_TRUE(program_.start(display_.name(), journeys::shippedResourcesFor(sandbox_.baseUrl()), home, run_, why))
            << why;
        ASSERT_TRUE(program_.awaitScreen([](const std::string& s) { return s == "WelcomeViewController"; },
                                         Journey::kWait))
            << "the program never showed its welcome screen";
        input_ = std::make_unique<journeys::XInput>(display_.name());
        ASSERT_TRUE(input_->ready());
    }

    // Waits until the window shows `name` (as `role`, unless empty).
    std::optional<ShippedProgram::Shown> awaitShown(const std::string& role, const std::string& name,
                                                    double within = Journey::kWait) {
        for (const double until = seconds() + within; seconds() < until;) {
            if (!program_.running()) return std::nullopt;
            if (auto found = find(program_.shown(), role, name)) return found;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return std::nullopt;
    }

    // Waits until nothing the window shows is named `name`.
    bool awaitGone(const std::string& name) {
        for (const double until = seconds() + Journey::kWait; seconds() < until;) {
            if (!program_.running()) return false;
            const auto shown = program_.shown();
            if (std::none_of(shown.begin(), shown.end(), [&](const ShippedProgram::Shown& s) { return s.name == name; }))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // A person aims once a screen has been in sight long enough to be seen:
    // the window takes no click before (QtRenderer::freshScreenSeconds). What
    // the screen reader is told lags a little behind what shows.
    static void aim() {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(static_cast<int>(platform::QtRenderer::freshScreenSeconds() * 1000) + 50));
    }

    // Clicks the middle of what shows `name`, once it shows.
    bool click(const std::string& role, const std::string& name) {
        const auto found = awaitShown(role, name);
        if (!found) return false;
        aim();
        input_->click(found->x + found->width / 2, found->y + found->height / 2);
        input_->sync();
        return true;
    }

    // Clicks the field named `field` and types `text` into it.
    bool type(const std::string& field, const std::string& text) {
        if (!click("", field)) return false;
        input_->type(text);
        input_->sync();
        return true;
    }

    // Each page of the first run is answered by a click on its Continue, a
    // click that must bring the next screen, up to the tab bar. While the
    // campaign runs, its page comes over the tab bar and is closed by its own
    // Continue; once it is over, no page of it shows. Every turn waits for
    // one of the states the first run allows: a page's Continue, or the tab
    // bar (with the campaign closed while it runs).
    void answerTheFirstRun() {
        const std::string tabBar = Journey::word("Tab.Dashboard");
        const std::string next = Journey::word("Continue");
        const std::string campaignPage = Journey::campaignTitle();
        const bool runs = GetParam().campaign == journeys::Campaign::running;
        const double deadline = seconds() + 3 * Journey::kWait;
        int answered = 0;
        std::string inFront = "WelcomeViewController";
        bool campaignClosed = false;
        for (;;) {
            ASSERT_LT(seconds(), deadline) << "the tab bar never showed, or the running campaign's page never came "
                                           << "over it and was closed; pages answered: " << answered << outline();
            ASSERT_TRUE(program_.running()) << "the program ended";
            while (auto screen = program_.awaitScreen([](const std::string&) { return true; }, 0)) inFront = *screen;
            const auto shown = program_.shown();
            if (!runs) {
                ASSERT_FALSE(find(shown, "", campaignPage)) << "the campaign's page showed, though it is over:" << outline();
            }
            // The tab bar's tabs are read as tabs; nothing of the tab bar is read while the campaign covers it.
            if (find(shown, "page tab", tabBar) && (campaignClosed || !runs)) break;
            const auto page = find(shown, "push button", next);
            if (!page) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                continue;
            }
            // The window takes a click only once the page has been in sight a
            // moment; a page that came meanwhile (the campaign over the tab bar)
            // is looked at afresh, so the click is on what shows and the page it
            // answers is known.
            aim();
            bool came = false;
            while (auto screen = program_.awaitScreen([](const std::string&) { return true; }, 0)) {
                inFront = *screen;
                came = true;
            }
            if (came) continue;
            const bool campaign =
                inFront.rfind("CampaignViewController", 0) == 0 || (runs && find(shown, "", campaignPage));
            input_->click(page->x + page->width / 2, page->y + page->height / 2);
            const auto after = program_.awaitScreen([](const std::string&) { return true; }, Journey::kWait);
            ASSERT_TRUE(after) << "the click on \"" << next << "\" at " << page->x << "," << page->y
                               << " brought no new screen";
            inFront = *after;
            campaignClosed = campaignClosed || campaign;
            ++answered;
        }
        EXPECT_GE(answered, runs ? 3 : 2) << "the location question and what's new are each answered, and the "
                                          << "campaign while it runs";
    }

    // What the window shows now, one line each, for a failure's message.
    std::string outline() {
        std::string lines;
        for (const auto& s : program_.shown()) {
            lines += "\n  " + s.role + " \"" + s.name + "\"" + (s.enabled ? "" : " (off)") + " at " +
                     std::to_string(s.x) + "," + std::to_string(s.y) + " " + std::to_string(s.width) + "x" +
                     std::to_string(s.height);
        }
        return lines;
    }

    // The greeting of the phone's user (the owner's phone).
    static std::string greeting() { return Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}); }

    std::filesystem::path run_;
    journeys::VirtualDisplay display_;
    journeys::SandboxProcess sandbox_;
    ShippedProgram program_;
    std::unique_ptr<journeys::XInput> input_;
};

// The first run's pages up to the tab bar and the Dashboard's greeting once
// the account has loaded, in a window the X server has drawn. The person
// closes the window, and later starts the program from a link to the bill:
// past its first run, the welcome screen loads as it always does (its error's
// buttons never show, nothing failed) and the link opens Billing once the
// tab bar shows.
TEST_P(ShippedProgramJourney, APersonStartsTheProgramAndReachesTheDashboard) {
    answerTheFirstRun();
    if (HasFatalFailure()) return;
    const auto window = awaitShown("frame", greeting());
    ASSERT_TRUE(window) << "the window never read \"" << greeting() << "\"";
    EXPECT_TRUE(find(program_.shown(), "heading", greeting()));
    EXPECT_TRUE(program_.drawn(display_.name(), window->x, window->y, window->width, window->height))
        << "the X server holds no drawn window where the Dashboard is";
    EXPECT_TRUE(program_.running());

    const unsigned long shownWindow = program_.windowId(display_.name());
    ASSERT_NE(shownWindow, 0u) << "no window of the program's process shows";
    input_->askToClose(shownWindow);
    for (const double until = seconds() + Journey::kWait; program_.running() && seconds() < until;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_FALSE(program_.running()) << "closing the window did not end the program";
    std::string why;
    ASSERT_TRUE(program_.startAgainWith({"--open", "veltro://app/billing"}, run_, why)) << why;
    ASSERT_TRUE(program_.awaitScreen([](const std::string& s) { return s == "WelcomeViewController"; }, Journey::kWait))
        << "the program never showed its welcome screen";
    const std::string tryAgain = Journey::word("Welcomescreen.retry");
    const std::string signIn = Journey::word("Welcomescreen.signin");
    const std::string viewBill = Journey::copy("View your bill");
    for (const double until = seconds() + 2 * Journey::kWait;;) {
        ASSERT_LT(seconds(), until) << "the link never opened Billing:" << outline();
        ASSERT_TRUE(program_.running()) << "the program ended";
        const auto shown = program_.shown();
        ASSERT_FALSE(find(shown, "push button", tryAgain) || find(shown, "push button", signIn))
            << "the welcome screen offers another try though nothing failed:" << outline();
        if (find(shown, "", viewBill)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(find(program_.shown(), "page tab", Journey::word("Tab.Billing")));
}

// The owner's sign-in from the profile menu is refused, in the desktop's
// language; while its alert shows, the desktop's "Pay bill" quick action
// starts the program a second time, which hands it to the running window. The window goes back through
// its start to pay bill, as it does from the Dashboard: the refused sign-in
// and its alert go with the tab bar that presented them, and the window
// answers: pay bill's own sign-in takes the owner's right password, pay
// bill's controls can be reached, and Back leaves it for Billing.
TEST_P(ShippedProgramJourney, AQuickActionHandedOverWhileARefusedSignInShowsLeavesTheWindowAnswering) {
    answerTheFirstRun();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(awaitShown("frame", greeting())) << "the Dashboard never greeted";
    const std::string profile = Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility");
    const std::string userName = Journey::word("Login.Username.PlaceHolder");
    const std::string password = Journey::word("Login.Password.PlaceHolder");
    const std::string signIn = Journey::word("Settings.SignIn");
    ASSERT_TRUE(click("", profile));
    ASSERT_TRUE(click("", Journey::word("Overflow.Login"))) << "the profile menu never offered sign-in";
    ASSERT_TRUE(type(userName, "owner1"));
    ASSERT_TRUE(type(password, "not-the-password"));
    ASSERT_TRUE(click("push button", signIn));
    ASSERT_TRUE(awaitShown("push button", Journey::word("OK"))) << "the refusal never showed:" << outline();
    // The gateway's description of the refusal, in the desktop's language.
    ASSERT_TRUE(awaitShown("", Journey::word("The user name or password is not correct.")))
        << "the refusal is not in the desktop's language:" << outline();

    const auto handed = program_.startAgain(
        {"--open", "quickaction:paybill"},
        [](const std::string& line) { return line == "veltro-beta: handed the entry to the running window"; }, run_,
        Journey::kWait);
    ASSERT_TRUE(handed) << "the second start did not hand the quick action to the running window";
    // Pay bill pays with the account's stored methods: a sign-in of its own
    // first, answered, and the window answers it.
    ASSERT_TRUE(program_.awaitScreen([](const std::string& s) { return s == "LoginVC"; }, Journey::kWait))
        << "pay bill never asked for the sign-in";
    ASSERT_TRUE(type(userName, "owner1")) << "no sign-in form answers:" << outline();
    ASSERT_TRUE(type(password, Journey::passwordOf("owner1")));
    ASSERT_TRUE(click("push button", signIn)) << "Sign in is off with both fields filled:" << outline();
    ASSERT_TRUE(program_.awaitScreen([](const std::string& s) { return s == "MakePaymentViewController"; },
                                     Journey::kWait))
        << "pay bill never opened";
    EXPECT_EQ(sandbox_.requests("POST", "/api/digital/auth/authentication").size(), 2u);
    ASSERT_TRUE(awaitShown("push button", Journey::word("Cancel")))
        << "pay bill shows nothing a person can reach:" << outline();
    ASSERT_TRUE(click("push button", Journey::word("Back")));
    EXPECT_TRUE(awaitShown("", Journey::word("Billing.Summary.YourTotalDue"))) << "Back never left pay bill:" << outline();
    EXPECT_TRUE(program_.running());
}

INSTANTIATE_TEST_SUITE_P(, ShippedProgramJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace shipped_program_journey
