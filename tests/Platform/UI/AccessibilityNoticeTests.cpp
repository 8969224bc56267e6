/*
 * Posts screen-change notices and reads them back by two routes: the listener, called as each is
 * posted, and the stored list, which works without a listener. Both are static state shared by the
 * program, so the test empties the list at its start and end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/View.hpp"

namespace platform {
namespace accessibility_notice_tests {

// The shown window hears each notice; headless runs read the last ones, and
// a long session keeps only those.
TEST(AccessibilityNotice, TheListenerHearsEachNoticeAndTheLastOnesAreKept) {
    AccessibilityNotice::clearNotices();
    std::vector<std::shared_ptr<View>> heard;
    AccessibilityNotice::setListener([&heard](const std::shared_ptr<View>& focus) { heard.push_back(focus); });
    auto first = std::make_shared<View>();
    auto second = std::make_shared<View>();
    AccessibilityNotice::postScreenChanged(first);
    AccessibilityNotice::postScreenChanged(second);
    EXPECT_EQ(heard, (std::vector<std::shared_ptr<View>>{first, second}));
    auto notices = AccessibilityNotice::screenChangedNotices();
    ASSERT_EQ(notices.size(), 2u);
    // The list gives out weak references, so a view must still be alive for lock to return it.
    EXPECT_EQ(notices[1].lock(), second);

    // The listener holds a reference to a local of this test, so it is removed before that local
    // goes.
    AccessibilityNotice::setListener({});
    for (int i = 0; i < 100; ++i) AccessibilityNotice::postScreenChanged(first);
    EXPECT_EQ(heard.size(), 2u) << "no listener, nobody told";
    notices = AccessibilityNotice::screenChangedNotices();
    // 102 notices have been posted by now, and 32 remain.
    EXPECT_EQ(notices.size(), 32u);
    AccessibilityNotice::clearNotices();
    EXPECT_TRUE(AccessibilityNotice::screenChangedNotices().empty());
}

} // namespace accessibility_notice_tests
} // namespace platform
