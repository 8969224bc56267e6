/*
 * Plays a scripted person at the terminal of a second copy of the shipped program. `walk` hands
 * `runDialog` a callback that reads the printed text and gives either a line to type or no reply.
 * The callback keeps its place in locals captured by reference, which `walk` reads after the
 * dialog ends to give its verdict and explain a failure.
 */
#include "tests/journeys/support/OtherInstallation.hpp"

#include "Platform/System/AppContainer.hpp"
#include "tests/PlatformQt/ChildProgram.hpp"
#include "tests/journeys/support/ShippedProgram.hpp"
#include "tests/support/TextModeNumbers.hpp"

#include <fstream>
#include <regex>

namespace journeys {

namespace {

bool endsWith(const std::string& text, const std::string& end) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than `end`.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

bool OtherInstallation::walk(const std::vector<Step>& steps, const std::string& goOn, const std::string& tabBar,
                             const std::string& done, const std::filesystem::path& logs, std::string& why) {
    const auto home = platform::AppContainer::root() / "other-phone";
    std::filesystem::create_directories(home);
    std::map<std::string, std::optional<std::string>> env = {
        {"VELTRO_HOME", home.string()},
        {"VELTRO_INSTANCE_SOCKET", (home / "instance.sock").string()},
        // No window: the person answers at the terminal.
        {"DISPLAY", std::nullopt},
        {"WAYLAND_DISPLAY", std::nullopt},
        {"QT_QPA_PLATFORM", std::nullopt},
    };
    std::size_t taken = 0;
    bool firstRunDone = false;
    bool asking = false;
    bool finished = false;
    std::string screen;  // the outline with numbers printed last
    const auto replies = [&](const std::string& since) -> std::optional<qttest::Reply> {
        // `asking` is set only just before `taken` goes up, so the step awaiting its text is
        // `taken - 1`, not `taken`.
        if (asking && endsWith(since, ": ")) {
            asking = false;
            return qttest::Reply{*steps[taken - 1].text + "\n"};
        }
        if (!endsWith(since, "> ")) return std::nullopt;
        static const std::regex numbered(R"(\d+\) )");
        // A prompt that comes without numbered lines keeps the earlier outline, so its numbers can
        // still be looked up.
        if (std::regex_search(since, numbered)) screen = since;
        if (!firstRunDone) {
            // Up to the tab bar, with the first step's control on its screen
            // (a page that comes over it, the campaign's, is answered too).
            const bool firstStepShown = steps.empty() || testsupport::textModeNumberOf(screen, steps[0].choose);
            if (screen.find(tabBar) != std::string::npos && firstStepShown) {
                // No return here: this same prompt still needs an answer, which the code below
                // picks from the same screen.
                firstRunDone = true;
            } else if (auto number = testsupport::textModeNumberOf(screen, goOn)) {
                return qttest::Reply{*number + "\n"};
            } else {
                return std::nullopt;
            }
        }
        if (taken == steps.size()) {
            if (screen.find(done) == std::string::npos) return std::nullopt;
            finished = true;
            return qttest::Reply{"", true};
        }
        auto number = testsupport::textModeNumberOf(screen, steps[taken].choose);
        // `taken` stays put when the control is missing, so the failure message can name this
        // step.
        if (!number) return std::nullopt;
        asking = steps[taken].text.has_value();
        ++taken;
        return qttest::Reply{*number + "\n"};
    };
    const auto run = qttest::runDialog(ShippedProgram::path(), env, {"--interactive"}, qttest::Streams::pipes, replies,
                                       std::chrono::seconds(120));
    // Written before the verdict, so a failed walk leaves its log too.
    std::ofstream(logs / "other-phone.log") << run.out << "\n--- errors\n" << run.err;
    if (!finished) {
        // `taken` counts from zero: "step 1 of 3" means one step was chosen and the second,
        // quoted, was not found.
        why = "the other phone stopped at step " + std::to_string(taken) + " of " + std::to_string(steps.size()) +
              (taken < steps.size() ? " (\"" + steps[taken].choose + "\")" : " (waiting for \"" + done + "\")") +
              "; it showed last:\n" + screen.substr(screen.size() > 3000 ? screen.size() - 3000 : 0);
        return false;
    }
    return true;
}

} // namespace journeys
