// The program veltro-beta itself against a Sandbox in this process: its text
// outline after each step, its text mode answered from standard input, its
// arguments, and one running instance taking the link of a second start.
#include "ApplicationProgram.hpp"
#include "PdfDocuments.hpp"
#include "tests/support/OtherProcess.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>

#include "Platform/Qt/QtDesktopLinks.hpp"
#include "Sandbox/Fault.hpp"

#include <unistd.h>

namespace application_program_tests {

const char kShown[] = "shown";

using application_program::ApplicationProgram;
using application_program::count;
using application_program::heldOnce;

TEST_F(ApplicationProgram, TextModePrintsTheOutlineOfTheScreenAfterEachStep) {
    const auto text = run("text", {"--text"});
    ASSERT_TRUE(text.ended) << text.err;
    EXPECT_FALSE(text.signalled) << text.err;
    // The welcome screen's outline is printed as the screen appeared: its
    // title, and none of its failure panels (built shown, and hidden as the
    // screen appears, they were printed with no title).
    const auto welcome = text.out.find("screen: WelcomeViewController");
    ASSERT_NE(welcome, std::string::npos) << text.out;
    const auto shown = text.out.substr(welcome, text.out.find("screen:", welcome + 1) - welcome);
    EXPECT_NE(shown.find("Welcome to MyVeltro"), std::string::npos) << "the outline follows the step\n" << shown;
    EXPECT_EQ(shown.find("[Try again]"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("[Sign in]"), std::string::npos) << shown;
    // A cold start waits at the location question for a person.
    EXPECT_NE(text.out.find("screen: LocationPreferenceViewController"), std::string::npos) << text.out;
    EXPECT_EQ(text.status, 1) << "the tab bar was not reached";

    const auto wrong = run("wrong", {"--colour"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("usage: veltro-beta"), std::string::npos) << wrong.err;
}

// The screen printed last in `since`, after the prompt before it.
std::string lastScreen(const std::string& since) {
    const auto start = since.rfind("> ", since.size() - 3);
    return start == std::string::npos ? since : since.substr(start);
}

// The number of "Continue" on a one-time page of the first run (the location
// question, what's new, the campaign over the Dashboard); nothing elsewhere.
std::optional<qttest::Reply> firstRunPage(const std::string& screen) {
    static const std::regex goOn(R"((\d+)\) \[Continue\])");
    std::smatch number;
    if (!std::regex_search(screen, number, goOn)) return std::nullopt;
    return qttest::Reply{number[1].str() + "\n"};
}

// A first start without a display, answered as a person reads the screens:
// the number of "Continue" on each one-time screen, and the end of the input
// once the tab bar shows the Dashboard with nothing over it.
TEST_F(ApplicationProgram, TextModeAnsweredFromStandardInputGoesOnToTheDashboard) {
    struct Case {
        const char* name;
        qttest::Streams streams;
        std::vector<std::string> arguments;
    };
    const std::vector<Case> cases = {
        {"from a terminal", qttest::Streams::terminal, {}},
        {"through a pipe with --interactive", qttest::Streams::pipes, {"--interactive"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string home = "answered" + std::to_string(i);
        const auto env = environmentWithoutDisplay(home);
        int answered = 0;
        const auto replies = [&](const std::string& since) -> std::optional<qttest::Reply> {
            if (since.size() < 2 || since.compare(since.size() - 2, 2, "> ") != 0) return std::nullopt;
            // The campaign comes over the Dashboard: its Continue first.
            if (auto page = firstRunPage(lastScreen(since))) {
                ++answered;
                return page;
            }
            if (since.find("*Dashboard*") != std::string::npos) return qttest::Reply{"", true};
            return std::nullopt;
        };
        const auto run = qttest::runDialog(VELTRO_BETA, env, c.arguments, c.streams, replies, std::chrono::seconds(90));
        ASSERT_TRUE(run.ended) << run.out << run.err;
        EXPECT_FALSE(run.signalled) << run.err;
        EXPECT_EQ(run.status, 0) << "the tab bar was reached\n" << run.out << run.err;
        EXPECT_NE(run.out.find("screen: LocationPreferenceViewController"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("screen: DashboardViewController"), std::string::npos) << run.out;
        EXPECT_GE(answered, 3) << "the location question, what's new and the campaign";
        // The screens and warnings go to the terminal; the debug log with its
        // request dumps goes to the log file, where a debug build keeps it (an
        // optimised build sends its debug messages to the system log).
        EXPECT_NE(run.out.find("Type the number of what to do"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("HTTP Request"), std::string::npos) << run.out;
        EXPECT_EQ(run.err.find("HTTP Request"), std::string::npos) << run.err;
#if defined(NDEBUG)
        EXPECT_EQ(logFiles(home).find("HTTP Request"), std::string::npos);
#else
        EXPECT_NE(logFiles(home).find("HTTP Request"), std::string::npos);
#endif
    }
}

// A first start given an entry takes it once the tab bar shows: answered to
// the end of the first run, the program goes on to the link's screen (the
// usage of the bill period by plan) on the Usage tab. Before, nothing showed
// that the entry of a first start reached the application at all: only the
// hand-off to a running window was walked.
TEST_F(ApplicationProgram, AFirstStartWithALinkOpensItOnceTheTabBarShows) {
    const auto env = environmentWithoutDisplay("first-link");
    int prompts = 0;
    const auto replies = [&](const std::string& since) -> std::optional<qttest::Reply> {
        if (since.size() < 2 || since.compare(since.size() - 2, 2, "> ") != 0) return std::nullopt;
        if (since.find("screen: PreviousPlanUsageViewController") != std::string::npos || ++prompts > 40) {
            return qttest::Reply{"", true};
        }
        static const std::regex goOn(R"((\d+)\) \[Continue\])");
        std::smatch number;
        if (std::regex_search(since, number, goOn)) return qttest::Reply{number[1].str() + "\n"};
        return qttest::Reply{"\n"};
    };
    const auto run = qttest::runDialog(VELTRO_BETA, env, {"--interactive", "--open", "veltro://app/previoususage"},
                                       qttest::Streams::pipes, replies, std::chrono::seconds(90));
    ASSERT_TRUE(run.ended) << run.out << run.err;
    const auto firstRun = run.out.find("screen: WhatsNewViewController");
    ASSERT_NE(firstRun, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("screen: PreviousPlanUsageViewController", firstRun), std::string::npos)
        << "the link's screen after the first run\n" << run.out;
    EXPECT_EQ(run.status, 0) << "the tab bar was reached\n" << run.err;
}

// The number in front of what shows `text` on the screen printed last
// ("3) [Continue]", "7) Call care now"); nothing when it is not there.
std::optional<std::string> numberOf(const std::string& screen, const std::string& text) {
    const std::regex acts(R"((\d+)\) \[?(.*?)(?=\]| \d+\) |\n|$))");
    std::optional<std::string> found;
    for (auto it = std::sregex_iterator(screen.begin(), screen.end(), acts); it != std::sregex_iterator(); ++it) {
        if ((*it)[2].str().rfind(text, 0) == 0) found = (*it)[1].str();
    }
    return found;
}

// Not yet what a walk waits for: the screen again (an empty line), a while.
qttest::Reply onwards(int& unexpected) {
    if (++unexpected > 40) return qttest::Reply{"", true};
    return qttest::Reply{"\n"};
}

// The text mode takes the links the desktop answers as the window does: a
// phone link asks "Call <number>", the link to the notification settings says
// that the desktop keeps them; each alert closes by its button.
TEST_F(ApplicationProgram, TextModeAnswersTheCallAndNotificationSettingsLinks) {
    const auto env = environmentWithoutDisplay("links");
    // What to do next, by what the screen shows; each step once, in this order.
    struct Step {
        std::string when;   // the screen shows this
        const char* click;  // then this is chosen
    };
    const std::vector<Step> steps = {
        {"*Dashboard*", "Support"},
        {"Call care now", "Call care now"},
        {"Call 611", "Cancel"},
        // The phone's messages app is no program of a desktop: it says so.
        {"Call care now", "Message us"},
        {platform::QtDesktopLinks::noBusinessChatMessage(), "OK"},
        {"Call care now", "Profile and menu"},
        {"Settings", "Settings"},
        {"Open notification settings", "Open notification settings"},
        {platform::QtDesktopLinks::desktopNoticesMessage(), "OK"},
        {"Open notification settings", nullptr},
    };
    std::size_t next = 0;
    int unexpected = 0;
    std::string seen;
    const auto replies = [&](const std::string& since) -> std::optional<qttest::Reply> {
        if (since.size() < 2 || since.compare(since.size() - 2, 2, "> ") != 0) return std::nullopt;
        const std::string screen = lastScreen(since);
        if (next == 0) {
            if (auto page = firstRunPage(screen)) return page;
        }
        if (next < steps.size() && screen.find(steps[next].when) != std::string::npos) {
            seen += std::string(steps[next].when) + "\n";
            const auto* click = steps[next++].click;
            if (!click) return qttest::Reply{"", true};
            if (auto number = numberOf(screen, click)) return qttest::Reply{*number + "\n"};
            return qttest::Reply{"", true};
        }
        return onwards(unexpected);
    };
    const auto run = qttest::runDialog(VELTRO_BETA, env, {"--interactive"}, qttest::Streams::pipes, replies,
                                       std::chrono::seconds(90));
    ASSERT_TRUE(run.ended) << run.out << run.err;
    EXPECT_EQ(next, steps.size()) << "reached:\n" << seen << "\n" << run.out;
}

// One step of a road walked by numbers: once the screen printed last shows
// `when` and numbers each of `choose`, those numbers are typed ahead together,
// and `typed` answers the field that asks for text. A step that chooses
// nothing ends the walk once the output shows `when`.
struct WalkStep {
    const char* when;
    std::vector<const char*> choose;
    const char* typed = nullptr;
};

struct Walk {
    qttest::ChildRun run;
    std::size_t reached = 0;  // the steps taken
    std::string seen;         // their `when`, a line each
    bool asked = false;       // a field asked for text
};

// The text mode without a display, walked through `steps` in order; before the
// first step the one-time screens (and the campaign) are answered by their Continue.
Walk walkByNumbers(const std::map<std::string, std::optional<std::string>>& env, const std::vector<WalkStep>& steps,
                   std::chrono::seconds deadline, const std::function<bool()>& terminateWhen = {}) {
    Walk walk;
    const char* toType = nullptr;
    int unexpected = 0;
    // The numbers of a step's choices on `screen`, a line each; nothing while one is not numbered.
    const auto numbersOf = [](const std::string& screen, const WalkStep& step) -> std::optional<std::string> {
        std::string typed;
        for (const auto* label : step.choose) {
            const auto number = numberOf(screen, label);
            if (!number) return std::nullopt;
            typed += *number + "\n";
        }
        return typed;
    };
    const auto replies = [&](const std::string& since) -> std::optional<qttest::Reply> {
        if (toType && since.size() >= 2 && since.compare(since.size() - 2, 2, ": ") == 0 &&
            since.find("New text for") != std::string::npos) {
            walk.asked = true;
            return qttest::Reply{std::string(std::exchange(toType, nullptr)) + "\n"};
        }
        if (since.size() < 2 || since.compare(since.size() - 2, 2, "> ") != 0) return std::nullopt;
        const std::string screen = lastScreen(since);
        if (walk.reached == 0) {
            if (auto page = firstRunPage(screen)) return page;
        }
        if (walk.reached < steps.size()) {
            const auto& step = steps[walk.reached];
            if (step.choose.empty() && since.find(step.when) != std::string::npos) {
                ++walk.reached;
                walk.seen += std::string(step.when) + "\n";
                return qttest::Reply{"", true};
            }
            if (screen.find(step.when) != std::string::npos) {
                if (auto typed = numbersOf(screen, step)) {
                    ++walk.reached;
                    walk.seen += std::string(step.when) + "\n";
                    toType = step.typed;
                    return qttest::Reply{*typed};
                }
            }
        }
        return onwards(unexpected);
    };
    walk.run = qttest::runDialog(VELTRO_BETA, env, {"--interactive"}, qttest::Streams::pipes, replies, deadline,
                                 terminateWhen);
    return walk;
}

// The upgrade walked by numbers alone, as a person reads the screens: the
// billing address typed over its prefilled values (texts with spaces), the
// chosen options marked, and on the delivery screen the speed and Continue
// typed ahead together, though choosing the speed makes the screen's views
// again.
TEST_F(ApplicationProgram, TextModeWalksTheUpgradeByNumbers) {
    // A carrier whose reservation programme is off: the line card offers a new
    // device (with it on, the card offers a reservation instead).
    sandbox_.setConfigValue("quorvel_live", "false");
    const std::vector<WalkStep> steps = {
        {"*Dashboard*", {"Get a new device"}},
        {"== Choose your device ==", {"Testphone 12"}},
        {"== Device details ==", {"Add to cart"}},
        {"== Payment options ==", {"Continue"}},
        {"== Device protection ==", {"Select"}},
        {"== Your current device ==", {"Turn in your leased device"}},
        {"(chosen) Turn in your leased device", {"Continue"}},
        {"Review your cart", {"Checkout"}},
        {"== Financing offers ==", {"Continue"}},
        {"== Personal information ==", {"Edit"}},
        {"<Street address: 100 N 5th St>", {"<Street address"}, "200 W Adams St"},
        {"<Apt, suite or unit: >", {"<Apt, suite or unit"}, "Unit 12"},
        {"<Apt, suite or unit: Unit 12>", {"Continue"}},
        {"200 W Adams St Unit 12", {"Continue"}},
        {"(chosen) Standard shipping", {"(chosen) Standard shipping", "Continue"}},
        {"screen: OrderSummaryViewController", {}},
    };
    const auto walk = walkByNumbers(environmentWithoutDisplay("upgrade"), steps, std::chrono::seconds(150));
    const auto& run = walk.run;
    ASSERT_TRUE(run.ended) << run.out << run.err;
    EXPECT_EQ(walk.reached, steps.size()) << "reached:\n" << walk.seen << "\n" << run.out;
    EXPECT_TRUE(walk.asked);
    EXPECT_EQ(run.out.find("Not done"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("(chosen) Offer 2"), std::string::npos) << "the offer Continue takes is marked\n" << run.out;
    EXPECT_NE(run.out.find("(chosen) Standard shipping"), std::string::npos) << run.out;
}

// A new line added by numbers, bringing its number from another carrier: the
// trade-in's carrier, make and model are fields that open a chooser of their
// own (the text typed for each is the row picked there, then its Done); the
// plan is chosen, and says so, before its Continue turns on; the chosen offer
// is marked; the billing address, which the order still lacks, is typed over
// its prefilled values (texts with spaces); on the delivery screen the speed
// and Continue are typed ahead together though the screen makes its views
// again between them.
TEST_F(ApplicationProgram, TextModeWalksAddingALineWithItsNumberByNumbers) {
    sandbox_.setConfigValue("quorvel_live", "false");
    const std::vector<WalkStep> steps = {
        {"*Dashboard*", {"Add a device"}},
        {"What kind of device would you like to add?", {"Phones"}},
        {"== Choose your device ==", {"Testphone 13"}},
        {"== Device details ==", {"Add to cart"}},
        {"*Bring your number*", {"Continue"}},
        {"<Current carrier: >", {"<Current carrier"}, "Carrier Two"},
        {"Carrier Two}", {"Done"}},
        {"<Make: >", {"<Make"}, "Testphone Co"},
        {"Testphone Co}", {"Done"}},
        {"<Model: >", {"<Model"}, "Testphone 10"},
        {"Testphone 10}", {"Done"}},
        {"<IMEI or ESN: >", {"<IMEI or ESN"}, "356938035643809"},
        {"<IMEI or ESN: 356938035643809>", {"Continue"}},
        {"== Select a plan ==", {"Shared Data 20 GB"}},
        {"(chosen) Shared Data 20 GB", {"Continue"}},
        {"== Device protection ==", {"Select"}},
        {"Review your cart", {"Checkout"}},
        {"== Number setup ==", {"Bring your number"}},
        {"<Phone number: >", {"<Phone number"}, "3125550188"},
        {"<Phone number: 312-555-0188>", {"Continue"}},
        {"(chosen) Offer", {"Continue"}},
        {"== Personal information ==", {"Edit"}},
        {"<Street address: 100 N 5th St>", {"<Street address"}, "200 W Adams St"},
        {"<Apt, suite or unit: >", {"<Apt, suite or unit"}, "Unit 12"},
        {"<Apt, suite or unit: Unit 12>", {"Continue"}},
        {"200 W Adams St Unit 12", {"Continue"}},
        {"(chosen) Standard shipping", {"(chosen) Standard shipping", "Continue"}},
        {"screen: OrderSummaryViewController", {}},
    };
    const auto walk = walkByNumbers(environmentWithoutDisplay("line"), steps, std::chrono::seconds(150));
    const auto& run = walk.run;
    ASSERT_TRUE(run.ended) << run.out << run.err;
    EXPECT_EQ(walk.reached, steps.size()) << "reached:\n" << walk.seen << "\n" << run.out;
    EXPECT_EQ(run.out.find("Not done"), std::string::npos) << run.out;
    // Only the protection chosen reads checked.
    EXPECT_NE(run.out.find("[x] Carapex Device Protection"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[ ] Carapex Basic"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("[x] Carapex Basic"), std::string::npos) << run.out;
}

// The owner pays the bill by numbers; the program is ended (SIGTERM) as soon
// as the payment has reached the Sandbox, which holds its answer. The payment
// stays open with the account over the restart: started again, the program
// asks the account's payments, tells on the Dashboard that it went through,
// and Billing thanks for it. Before, the restarted program knew nothing of it.
TEST_F(ApplicationProgram, APaymentLeftOpenByAProgramEndedMidwayIsToldWhenItStartsAgain) {
    const std::string pay = "/api/digital/pay/accounts/100000001/payment";
    sandbox_.addFault(heldOnce("POST", pay, 60));
    const auto env = environmentWithoutDisplay("ended");
    const std::vector<WalkStep> paying = {
        {"*Dashboard*", {"Make a payment"}},
        {"<User name: >", {"<User name"}, "owner1"},
        {"<Password: >", {"<Password"}, "test-owner1-pass"},
        {"[Sign in]", {"Sign in"}},
        {"== Make a payment ==", {"Next"}},
        {"Review your payment", {"Authorize"}},
    };
    const auto ended = walkByNumbers(env, paying, std::chrono::seconds(120),
                                     [&] { return sandbox_.requestCount("POST", pay) == 1; });
    EXPECT_EQ(ended.reached, paying.size()) << "reached:\n" << ended.seen << "\n" << ended.run.out;
    ASSERT_EQ(sandbox_.requestCount("POST", pay), 1);

    const std::string told = "Your payment of $182.45 went through. Its confirmation number is CNF-100000001-4.";
    const std::vector<WalkStep> again = {
        {told.c_str(), {"OK"}},
        {"*Dashboard*", {"Billing"}},
        {"Thank you for your payment of $182.45", {}},
    };
    const auto restarted = walkByNumbers(env, again, std::chrono::seconds(90));
    ASSERT_TRUE(restarted.run.ended) << restarted.run.out << restarted.run.err;
    EXPECT_EQ(restarted.reached, again.size()) << "reached:\n" << restarted.seen << "\n" << restarted.run.out;
    EXPECT_EQ(sandbox_.requestCount("POST", pay), 1) << "nothing was paid again";
}

TEST_F(ApplicationProgram, ASecondStartHandsItsLinkToTheRunningWindowAndEnds) {
    qttest::ChildRun first;
    std::thread running([&] { first = run("first", {}, true); });
    ASSERT_TRUE(waitUntilListening()) << "the first start listens";
    const auto second = run("second", {"--open", "https://www.veltro.example/myaccount/billing"});
    running.join();

    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.out.find("handed the entry to the running window"), std::string::npos) << second.out;
    EXPECT_EQ(second.out.find("screen:"), std::string::npos) << "the second start shows nothing of its own";
    ASSERT_TRUE(first.ended) << first.err;
    // The link starts the road again at a new welcome screen in the running window.
    EXPECT_GE(count(first.out, "screen: WelcomeViewController"), 2) << first.out;
    EXPECT_EQ(first.out.find("www.veltro.example/myaccount/billing"), std::string::npos)
        << "the link itself is not printed";
    EXPECT_FALSE(std::filesystem::exists(socket_)) << "an instance that ends removes its socket";
}

// The window keeps what it holds (the session's token, what is typed) from
// the person's other programs: another process of the same user, without
// capabilities as a person's programs run, neither reads its environment or
// its memory nor takes its descriptors.
TEST_F(ApplicationProgram, ThePersonsOtherProgramsCannotReachIntoTheWindow) {
    // Started by root, the program runs without capabilities, as a person's
    // does (a process holding some is out of reach of one without anyway).
    std::string program = VELTRO_BETA;
    std::vector<std::string> arguments;
    if (::geteuid() == 0) {
        program = "/usr/bin/setpriv";
        ASSERT_TRUE(std::filesystem::exists(program)) << "root's program is started without capabilities by setpriv";
        arguments = {"--securebits=+noroot,+noroot_locked", "--bounding-set=-all", "--inh-caps=-all", "--", VELTRO_BETA};
    }
    auto env = environment("hidden");
    env["QT_QPA_PLATFORM"] = "offscreen";
    qttest::ChildRun window;
    std::thread running([&] { window = qttest::runProgram(program, env, std::chrono::seconds(60), arguments); });
    ASSERT_TRUE(waitUntilListening()) << "the window runs";
    const auto windows = qttest::childProcessesNamed("veltro-beta");
    ASSERT_EQ(windows.size(), 1u);
    const auto reached = testsupport::reachFromAnotherProcess(windows.front(), &kShown);
    running.join();

    EXPECT_EQ(reached.environment, EACCES) << std::strerror(reached.environment);
    EXPECT_NE(reached.memory, 0);
    EXPECT_NE(reached.descriptor, 0);
    EXPECT_NE(reached.vmRead, 0);
    ASSERT_TRUE(window.ended) << window.err;
    // Its own checks at its end still read it (a sanitizer build's leak check).
    EXPECT_EQ(window.err.find("Sanitizer"), std::string::npos) << window.err;
}

// Whatever became of its entry, a second start never runs a second
// application on the data folder of a running one.
TEST_F(ApplicationProgram, ASecondStartOnTheDataFolderOfARunningOneEndsWithoutStarting) {
    qttest::ChildRun first;
    std::thread running([&] { first = run("shared", {}, true); });
    ASSERT_TRUE(waitUntilListening()) << "the first start listens";
    const auto second = run("shared", {});
    // An entry that cannot reach the running window (its socket is elsewhere).
    const auto third = run("shared", {"--open", "veltro://app/usage"}, false, folder_ / "other" / "instance.sock");
    running.join();

    for (const auto* start : {&second, &third}) {
        EXPECT_EQ(start->status, 1) << start->err;
        EXPECT_NE(start->err.find("another instance runs on the data folder"), std::string::npos) << start->err;
        EXPECT_EQ(start->out.find("screen:"), std::string::npos) << start->out;
    }
    EXPECT_NE(third.err.find("the entry did not reach it (no instance listens"), std::string::npos) << third.err;
    ASSERT_TRUE(first.ended) << first.err;
    EXPECT_EQ(count(first.out, "screen: WelcomeViewController"), 1) << first.out;
}

TEST_F(ApplicationProgram, AnEntryOverTheLimitIsRefusedWithAMessage) {
    const auto refused = run("big", {"--open", "https://www.veltro.example/?campaign=" + std::string(70 * 1024, 'a')});
    EXPECT_EQ(refused.status, 2) << refused.err;
    EXPECT_NE(refused.err.find("the entry is refused: it is longer than 64 KiB"), std::string::npos) << refused.err;
    EXPECT_EQ(refused.out.find("screen:"), std::string::npos) << refused.out;
}

} // namespace application_program_tests
