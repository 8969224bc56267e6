/*
 * Checks that observers run in the order they were added and that a removed one gets nothing more,
 * even when removed in the middle of a post. Posts on a local center are checked right after the
 * call, while a screen's category change reaches its observer only once the run loop is drained.
 */
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/ContentSizeCategory.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"
#include "Platform/UI/Screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

TEST(NotificationCenterTest, DeliversByNameInOrderAndStopsAfterRemoval) {
    NotificationCenter center;
    std::vector<std::string> calls;
    center.addObserver("a", [&](const Notification& n) { calls.push_back("first:" + n.name); });
    const auto second = center.addObserver("a", [&](const Notification& n) { calls.push_back("second:" + n.name); });
    center.addObserver("", [&](const Notification& n) { calls.push_back("any:" + n.name); });

    center.post({"a"});
    center.post({"b"});
    center.removeObserver(second);
    center.post({"a"});

    // The first post adds three entries, "b" adds one and the last "a" adds two because second is
    // gone: 3 + 1 + 2 = 6.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:a", "second:a", "any:a", "any:b", "first:a", "any:a"}));
}

TEST(NotificationCenterTest, ObserverRemovedDuringPostIsNotCalled) {
    NotificationCenter center;
    NotificationCenter::Token later = 0;
    bool laterCalled = false;
    // Captures later by reference, so the token assigned on the next line is the one removed when
    // the post runs.
    center.addObserver("a", [&](const Notification&) { center.removeObserver(later); });
    later = center.addObserver("a", [&](const Notification&) { laterCalled = true; });
    center.post({"a"});
    EXPECT_FALSE(laterCalled);
}

TEST(ContentSizeCategoryTest, RawValuesRoundTrip) {
    // Relies on the enumerators running without gaps from 0 to this last one; a category added
    // after it would go unchecked.
    for (int i = 0; i <= static_cast<int>(ContentSizeCategory::accessibilityExtraExtraExtraLarge); ++i) {
        const auto category = static_cast<ContentSizeCategory>(i);
        const auto raw = rawValue(category);
        EXPECT_FALSE(raw.empty()) << i;
        EXPECT_EQ(contentSizeCategoryFromRawValue(raw), category) << raw;
    }
    EXPECT_FALSE(contentSizeCategoryFromRawValue("Large").has_value());
    EXPECT_FALSE(contentSizeCategoryFromRawValue("").has_value());
}

TEST(ScreenTest, CategoryChangeIsPostedOnMainQueueOnlyWhenItChanges) {
    auto loop = TestRunLoop::install();
    auto screen = Screen::main();
    EXPECT_EQ(screen->preferredContentSizeCategory(), ContentSizeCategory::large);

    std::vector<std::string> posted;
    const auto token = NotificationCenter::defaultCenter()->addObserver(
        Screen::kContentSizeCategoryDidChangeNotification, [&](const Notification& n) {
            EXPECT_TRUE(DispatchQueue::isMainThread());
            posted.push_back(n.userInfo.value("category", ""));
        });

    // Equal to the current category, so it must add no entry to the single one expected below.
    screen->setPreferredContentSizeCategory(ContentSizeCategory::large);
    screen->setPreferredContentSizeCategory(ContentSizeCategory::small);
    EXPECT_EQ(screen->preferredContentSizeCategory(), ContentSizeCategory::small);
    // The getter already returns small, but the notification waits for the loop to run.
    EXPECT_TRUE(posted.empty());
    loop->runUntilIdle();
    EXPECT_EQ(posted, std::vector<std::string>{std::string(rawValue(ContentSizeCategory::small))});
    // The default center outlives this test and the observer holds a reference to the local
    // posted, so it must not stay registered.
    NotificationCenter::defaultCenter()->removeObserver(token);
}
