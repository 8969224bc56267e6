#include "tests/journeys/support/Journey.hpp"
#include "tests/journeys/support/SandboxProcess.hpp"
#include "tests/journeys/support/ShippedProgram.hpp"
#include "tests/journeys/support/VirtualDisplay.hpp"
#include "tests/journeys/support/XInput.hpp"
#include "tests/support/RenderGrabs.hpp"
#include "tests/support/TestPaths.hpp"

#include "Platform/System/AppContainer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace shipped_program_journey {

using journeys::Journey;
using journeys::ShippedProgram;

double seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::optional<ShippedProgram::Shown> find(const std::vector<ShippedProgram::Shown>& shown, const std::string& role,
                                          const std::string& name) {
    for (const auto& s : shown) {
        if (s.role == role && s.name == name && s.enabled && s.width > 0 && s.height > 0) return s;
    }
    return std::nullopt;
}

// A person starts `veltro-beta` from its build, as from a desktop's menu: the
// program's own start-up (its main, the display check, the window, the
// instance lock), not its composition inside the test. The journey sees the
// window only as a screen reader and the X server show it, and acts only by
// the X server's mouse: each page of the first run is answered by a click on
// its Continue, a click that must bring the next screen, up to the tab bar
// and the Dashboard's greeting, drawn on the X server.
TEST(ShippedProgramJourney, APersonStartsTheProgramAndReachesTheDashboard) {
    const auto run = testsupport::grabFolder(std::filesystem::path(VELTRO_RENDER_OUTPUT_DIR).parent_path() / "journeys");
    std::cerr << "ShippedProgramJourney: logs in " << run.string() << "\n";
    journeys::VirtualDisplay display;
    journeys::SandboxProcess sandbox;
    std::string why;
    ASSERT_TRUE(display.start(run / "xvfb.log", why)) << why;
    ASSERT_TRUE(sandbox.start(run / "sandbox.log", why)) << why;
    const auto home = platform::AppContainer::root() / "person";
    std::filesystem::create_directories(home);

    ShippedProgram program;
    ASSERT_TRUE(program.start(display.name(), journeys::shippedResourcesFor(sandbox.baseUrl()), home, run, why)) << why;
    ASSERT_TRUE(program.awaitScreen([](const std::string& s) { return s == "WelcomeViewController"; }, Journey::kWait))
        << "the program never showed its welcome screen";

    journeys::XInput mouse(display.name());
    ASSERT_TRUE(mouse.ready());
    const std::string tabBar = Journey::word("Tab.Dashboard");
    const std::string next = Journey::word("Continue");
    const double deadline = seconds() + 3 * Journey::kWait;
    int answered = 0;
    // Every turn waits for one of the states the first run allows: a page's
    // Continue, or the tab bar.
    for (;;) {
        ASSERT_LT(seconds(), deadline) << "the tab bar never showed; pages answered: " << answered;
        ASSERT_TRUE(program.running()) << "the program ended";
        const auto shown = program.shown();
        // The tab bar's tabs are read as tabs.
        if (find(shown, "page tab", tabBar)) break;
        const auto page = find(shown, "push button", next);
        if (!page) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        mouse.click(page->x + page->width / 2, page->y + page->height / 2);
        ASSERT_TRUE(program.awaitScreen([](const std::string&) { return true; }, Journey::kWait))
            << "the click on \"" << next << "\" at " << page->x << "," << page->y << " brought no new screen";
        ++answered;
    }
    EXPECT_GE(answered, 2) << "the location question and what's new are each answered";

    // The Dashboard of the phone's user (the owner's phone): the greeting
    // once the account has loaded, in a window the X server has drawn.
    std::string greeting = Journey::word("Dashboard.AOPersonalizedTitle");
    greeting.replace(greeting.find("%@"), 2, "Alex");
    std::optional<ShippedProgram::Shown> window;
    for (const double until = seconds() + Journey::kWait; seconds() < until && !window;) {
        window = find(program.shown(), "frame", greeting);
        if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(window) << "the window never read \"" << greeting << "\"";
    EXPECT_TRUE(find(program.shown(), "heading", greeting));
    EXPECT_TRUE(program.drawn(display.name(), window->x, window->y, window->width, window->height))
        << "the X server holds no drawn window where the Dashboard is";
    EXPECT_TRUE(program.running());
}

} // namespace shipped_program_journey
