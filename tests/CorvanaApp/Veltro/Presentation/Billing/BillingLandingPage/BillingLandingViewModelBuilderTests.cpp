#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingControllermanager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewModelBuilder.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingTest.hpp"

namespace billing_landing_view_model_builder_tests {

using veltro::BillingLandingViewModelBuilder;
using veltro::BillingPage;
using json = nlohmann::json;

class BillingLandingViewModelBuilderTest : public veltro::testing::BillingLandingTest {
protected:
    std::shared_ptr<platform::StackView> cards() const { return landing()->stackView(); }
    // How often the presenter's call-to-action stack is on the page.
    long ctaCount() const {
        const auto& shown = cards()->arrangedSubviews();
        return std::count(shown.begin(), shown.end(), presenter()->ctaView());
    }
};

// A load without a call to action lays out the bill card (when there is one)
// and the closing spacer only; a rebuild lays out the same, never twice.
TEST_F(BillingLandingViewModelBuilderTest, WithoutACallToActionThePageIsTheBillCardAndTheSpacer) {
    cta->error = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_PARSER);
    answerBill(status(), json::array());
    openBillingTab();
    for (int build = 0; build < 2; ++build) {
        const auto& shown = cards()->arrangedSubviews();
        const std::size_t expected = presenter()->billingCard() ? 2 : 1;
        ASSERT_EQ(shown.size(), expected) << build;
        if (presenter()->billingCard()) {
            EXPECT_EQ(shown.front(), presenter()->billingCard());
        }
        EXPECT_EQ(shown.back()->layoutHints().height, BillingLandingViewModelBuilder::kBottomSpacerHeight);
        BillingLandingViewModelBuilder(presenter()).build();
    }
}

// A call to action that answers after the page was built goes on top with
// the reveal; a second answer for the same presenter adds nothing; a rebuild
// keeps the one card on top.
TEST_F(BillingLandingViewModelBuilderTest, ALateCallToActionGoesOnTopOnceAndARebuildKeepsIt) {
    cta->hold = true;
    cta->item = item("cta-billing", "Your bill is ready");
    answerBill(status(), json::array());
    openBillingTab();
    EXPECT_FALSE(presenter()->ctaView()) << "not answered yet";
    const auto before = cards()->arrangedSubviews().size();

    cta->answer();
    loop->runUntilIdle();
    auto ctaStack = presenter()->ctaView();
    ASSERT_TRUE(ctaStack);
    EXPECT_EQ(cards()->arrangedSubviews().front(), ctaStack);
    EXPECT_FALSE(ctaStack->isHidden()) << "revealed";
    EXPECT_EQ(cards()->arrangedSubviews().size(), before + 1);
    // Spacer, card, spacer.
    ASSERT_EQ(ctaStack->arrangedSubviews().size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<veltroui::CardView>(ctaStack->arrangedSubviews()[1]));
    EXPECT_TRUE(platform::UIDriver::findText(window, "Your bill is ready"));

    cta->item = item("cta-other", "Another offer");
    cta->answer();
    loop->runUntilIdle();
    EXPECT_EQ(presenter()->ctaView(), ctaStack);
    EXPECT_EQ(ctaCount(), 1);
    EXPECT_EQ(cards()->arrangedSubviews().size(), before + 1);

    BillingLandingViewModelBuilder(presenter()).build();
    EXPECT_EQ(cards()->arrangedSubviews().front(), ctaStack);
    EXPECT_EQ(ctaCount(), 1);
}

// Taking the card off keeps it in the presenter: a later entity (even
// another) puts the same card back on top; taking off a card that is not on
// the page changes nothing.
TEST_F(BillingLandingViewModelBuilderTest, ARemovedCallToActionComesBackOnTopWhileThePresenterKeepsIt) {
    cta->item = item("cta-billing", "Your bill is ready");
    answerBill(status(), json::array());
    openBillingTab();
    auto ctaStack = presenter()->ctaView();
    ASSERT_TRUE(ctaStack);
    BillingLandingViewModelBuilder(presenter()).removeCTA();
    EXPECT_EQ(ctaCount(), 0);
    EXPECT_FALSE(ctaStack->superview());
    EXPECT_EQ(presenter()->ctaView(), ctaStack);
    const auto without = cards()->arrangedSubviews();
    BillingLandingViewModelBuilder(presenter()).removeCTA();
    EXPECT_EQ(cards()->arrangedSubviews(), without);

    BillingLandingViewModelBuilder(presenter()).buildCTA(item("cta-other", "Another offer"));
    EXPECT_EQ(cards()->arrangedSubviews().front(), ctaStack);
    EXPECT_FALSE(ctaStack->isHidden());
    BillingLandingViewModelBuilder(presenter()).buildCTA(nullptr);
    EXPECT_EQ(ctaCount(), 1);

    // The next load forgets the card: a new one is made.
    reload();
    ASSERT_TRUE(presenter()->ctaView());
    EXPECT_NE(presenter()->ctaView(), ctaStack);
    EXPECT_EQ(ctaCount(), 1);
}

// A tap on the call-to-action card reaches the presenter.
TEST_F(BillingLandingViewModelBuilderTest, TheCallToActionCardsTapReachesThePresenter) {
    cta->item = item("cta-billing", "Your bill is ready");
    answerBill(status(), json::array());
    openBillingTab();
    auto card = std::dynamic_pointer_cast<veltroui::CardView>(presenter()->ctaView()->arrangedSubviews()[1]);
    ASSERT_TRUE(card);
    platform::UIDriver::tap(card);
    loop->runUntilIdle();
    EXPECT_TRUE(lastEvent("action", "CTA:Your bill is ready"));
}

// Pages other screens open on the Billing tab: a new screen every time, on the
// given screen's stack or, without one, on the Billing tab's.
TEST_F(BillingLandingViewModelBuilderTest, BillingPagesOpenANewScreenOnTheGivenOrTheBillingStack) {
    int made = 0;
    platform::Storyboard::registerScene("ManagePayment", "ManagePayment", [&made] {
        ++made;
        return std::make_shared<veltro::AppBaseViewController>();
    }, true);
    answerBill(status(), json::array());
    openBillingTab();
    auto billing = stackAt(veltro::TabViewController::INDEX_BILLING);
    veltro::BillingControllermanager::getViewController(BillingPage::ManagepaymentMethods);
    veltro::BillingControllermanager::getViewController(BillingPage::ManagepaymentMethods);
    loop->runUntilIdle();
    EXPECT_EQ(made, 2);
    ASSERT_EQ(billing->viewControllers().size(), 3u) << "two new screens, none reused";
    EXPECT_NE(billing->viewControllers()[1], billing->viewControllers()[2]);

    auto account = stackAt(veltro::TabViewController::INDEX_ACCOUNT);
    auto opener = std::dynamic_pointer_cast<veltro::AppBaseViewController>(account->viewControllers().front());
    ASSERT_TRUE(opener);
    veltro::BillingControllermanager::getViewController(BillingPage::ManagepaymentMethods, opener);
    loop->runUntilIdle();
    EXPECT_EQ(account->viewControllers().size(), 2u);

    EXPECT_EQ(veltro::fromRawValue<BillingPage>(std::string("ManagePayment")), BillingPage::ManagepaymentMethods);
    EXPECT_EQ(veltro::fromRawValue<BillingPage>(std::string("managePayment")), std::nullopt);
    EXPECT_EQ(veltro::rawValue(BillingPage::AddPaymentMethod), "AddPaymentMethod");
}

} // namespace billing_landing_view_model_builder_tests
