/*
 * Exercises the automatic-payment terms page on a real navigation stack, from its storyboard to
 * its OK button. Each test puts a plain screen underneath, opens the terms over it, then scrolls,
 * covers, leaves or acknowledges them. Results are judged by the screen on top, the text view, the
 * recorded page events and a delegate that notes the state of the stack at the moment it is told.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutoPayTermsDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutoPayTermsViewController.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Ornamentable/StyledTextView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace auto_pay_terms_view_controller_tests {

using platform::UIDriver;
using veltro::AutoPayTermsViewController;

class Opener : public veltro::AppBaseViewController {};

// Hears OK, and whether the terms were still on top when it did.
class Acknowledging : public veltro::AutoPayTermsDelegate {
public:
    explicit Acknowledging(std::shared_ptr<platform::NavigationController> stack) : stack_(std::move(stack)) {}
    void termsAcknowledged() override {
        ++calls;
        // The cast gives null when another screen is on top, so the flag records the stack as it
        // stood during the call, which cannot be seen once the page has left.
        termsOnTop = std::dynamic_pointer_cast<AutoPayTermsViewController>(stack_->topViewController()) != nullptr;
    }
    int calls = 0;
    bool termsOnTop = false;

private:
    std::shared_ptr<platform::NavigationController> stack_;
};

class AutoPayTermsTest : public veltro::testing::ScreenTest {
protected:
    std::shared_ptr<AutoPayTermsViewController> openTerms() {
        // Null when the storyboard's first screen is of another type; nothing is pushed then, and
        // the caller's ASSERT_TRUE ends the test.
        auto terms = std::dynamic_pointer_cast<AutoPayTermsViewController>(
            veltro::Utils::getStoryboardInitialViewController(AutoPayTermsViewController::kStoryboard));
        if (terms) push(terms);
        return terms;
    }
    int termsPageViews() const {
        int count = 0;
        for (const auto& event : analytics->events) {
            // Adds the condition as 0 or 1. The title is searched for inside the name, so a prefix
            // before it does not matter. The count runs over all recorded events, so it grows
            // through a test.
            count += event.kind == "page" && event.name.find("Autopay Terms And Conditions") != std::string::npos;
        }
        return count;
    }
};

// The page shows the terms under their title in the body style, reports its
// view each time it comes on screen, and shows the terms from their beginning
// again when it comes back, however far they had been scrolled.
TEST_F(AutoPayTermsTest, TheTermsShowFromTheirBeginningAndEachShowingIsReported) {
    push(std::make_shared<Opener>());
    auto terms = openTerms();
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->navigationItem().title(), veltro::getLocalizedString("Billing.QuickPay.TermsAndConditionsTitle"));
    ASSERT_TRUE(terms->autoPayTextView());
    EXPECT_EQ(terms->autoPayTextView()->text(), veltro::getLocalizedString("Billing.QuickPay.TermsAndConditionsBody"));
    EXPECT_EQ(terms->autoPayTextView()->style(), ornamentable::FontStyle::Body1);
    EXPECT_FALSE(terms->autoPayTextView()->isScrollEnabled()) << "the page scrolls, not a box inside it";
    EXPECT_EQ(termsPageViews(), 1);

    // Scrolled without animation, so the offset is in place before the next screen covers the
    // page.
    terms->scrollView()->setContentOffset({0, 420}, false);
    push(std::make_shared<Opener>());
    ASSERT_TRUE(UIDriver::goBack(selectedStack()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    // The same object must come back, or an offset of 0 would only show that a new page starts at
    // the top.
    ASSERT_EQ(topScreen(), terms);
    EXPECT_EQ(terms->scrollView()->contentOffset().y, 0) << "back at the beginning of the terms";
    EXPECT_EQ(termsPageViews(), 2);

    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    // This is a new page object, as the earlier one was popped; the count of 3 is the first
    // showing, the return and this opening.
    ASSERT_TRUE(openTerms());
    EXPECT_EQ(termsPageViews(), 3) << "opened again, reported again";
}

// OK tells a delegate while the terms are still shown, then leaves; without
// a delegate it only leaves.
TEST_F(AutoPayTermsTest, OkTellsTheDelegateFirstThenLeaves) {
    for (const bool withDelegate : {true, false}) {
        SCOPED_TRACE(withDelegate ? "a delegate" : "no delegate");
        auto opener = push(std::make_shared<Opener>());
        auto terms = openTerms();
        ASSERT_TRUE(terms);
        // Made in both rounds but attached only in the first, so the second expects its untouched
        // values: 0 calls and false.
        auto listener = std::make_shared<Acknowledging>(selectedStack());
        if (withDelegate) terms->setDelegate(listener);
        ASSERT_TRUE(UIDriver::tapButton(terms->okButton()).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        // Compared with this round's opener: the first round's opener is still below the second's,
        // so leaving two screens at once would fail here.
        EXPECT_EQ(topScreen(), opener);
        EXPECT_EQ(listener->calls, withDelegate ? 1 : 0);
        // Had the page left before telling the delegate, the opener would have been on top and the
        // flag false.
        EXPECT_EQ(listener->termsOnTop, withDelegate);
    }
}

} // namespace auto_pay_terms_view_controller_tests
