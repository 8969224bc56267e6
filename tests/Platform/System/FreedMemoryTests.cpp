/*
 * Makes navigation and presentation changes in a visible window and counts how often the give-back
 * hook runs. setGiveBack() swaps the hook for a counter and returns the earlier one, which is put
 * back after each case. The test loop's clock is advanced by hand, so the checks can tell the
 * moment of the change from the delay that follows it.
 */
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/FreedMemory.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace freed_memory_tests {

// A screen that leaves the navigation stack or a presentation has the free
// pages given back once, a moment later; a change where no screen leaves
// asks for nothing, and screens leaving close together are one give-back.
TEST(FreedMemoryTest, AScreenThatLeavesHasTheFreedPagesGivenBackOnceAMomentLater) {
    // A change to make and the number of give-backs it must have led to once the delay has passed.
    struct Case {
        const char* change;
        std::function<void(NavigationController&, ViewController& root)> make;
        int giveBacks;
    };
    const std::vector<Case> cases = {
        {"a screen pushed", [](NavigationController& nav, ViewController&) {
             nav.pushViewController(std::make_shared<ViewController>(), false);
         }, 0},
        {"a screen popped", [](NavigationController& nav, ViewController&) {
             nav.pushViewController(std::make_shared<ViewController>(), false);
             nav.popViewController(false);
         }, 1},
        {"two popped to the root, then one more popped", [](NavigationController& nav, ViewController&) {
             // Three screens leave in two changes with no delay between them, so they share one
             // give-back.
             nav.pushViewController(std::make_shared<ViewController>(), false);
             nav.pushViewController(std::make_shared<ViewController>(), false);
             nav.popToRootViewController(false);
             nav.pushViewController(std::make_shared<ViewController>(), false);
             nav.popViewController(false);
         }, 1},
        {"the stack replaced", [](NavigationController& nav, ViewController& root) {
             nav.pushViewController(std::make_shared<ViewController>(), false);
             // The root is handed back in and stays; the screen pushed before is the one that
             // leaves.
             nav.setViewControllers({root.shared_from_this(), std::make_shared<ViewController>()}, false);
         }, 1},
        {"a presented screen dismissed", [](NavigationController&, ViewController& root) {
             root.present(std::make_shared<ViewController>(), false);
             root.dismiss(false);
         }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        auto loop = TestRunLoop::install();
        int giveBacks = 0;
        const auto heaps = FreedMemory::setGiveBack([&] { ++giveBacks; });
        auto root = std::make_shared<ViewController>();
        auto nav = NavigationController::make(root);
        auto window = std::make_shared<Window>();
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        // Work left from showing the window is drained first, so it does not mix with that of the
        // change.
        loop->runUntilIdle();

        c.make(*nav, *root);
        loop->runUntilIdle();
        EXPECT_EQ(giveBacks, 0) << "not while what the screen left is still being freed";
        loop->advance(FreedMemory::kDelaySeconds);
        EXPECT_EQ(giveBacks, c.giveBacks);
        // Ten more delays would bring out a repeating timer or a second one queued by the same
        // change.
        loop->advance(10 * FreedMemory::kDelaySeconds);
        EXPECT_EQ(giveBacks, c.giveBacks) << "once";
        // The counting hook refers to this pass's giveBacks, so it must be gone before that
        // variable is.
        FreedMemory::setGiveBack(heaps);
    }
}

} // namespace freed_memory_tests
