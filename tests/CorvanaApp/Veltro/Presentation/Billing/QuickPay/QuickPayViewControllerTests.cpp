/*
 * Checks the quick-pay pop-up from the outside: presented over a plain screen, filled through
 * setQuickPayInfo, and dismissed and shown again. The fixture prepares the texts, the clock and
 * the session but leaves presenting to each test, which does it before reading any label. An info
 * is applied on top of what the labels already show, so the order of calls matters where a test
 * sets several. After presenting, dismissing or tapping, the run loop is drained before the result
 * is read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/QuickPay/QuickPayPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/QuickPay/QuickPayViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/support/UtcTime.hpp"

namespace quick_pay_view_controller_tests {

using json = nlohmann::json;
using platform::UIDriver;
using veltro::getLocalizedString;
using veltro::QuickPayInfo;
using veltro::QuickPayViewController;

// The screen that shows the pop-up.
class QuickPayOpener : public veltro::AppBaseViewController {};

// The pop-up presented from a plain screen, made from its storyboard as a
// presenter would make it.
class QuickPayTest : public veltro::testing::ScreenTest {
protected:
    // The base set-up has to run first, since the resources folder, the run loop and the push used
    // here are inherited from it.
    void SetUp() override {
        ScreenTest::SetUp();
        // The terms hold their link phrase once, after other words.
        std::ofstream(resources / "Localizable_en.json") << R"({
            "Billing.QuickPay.Terms": "By paying you agree to the Terms and Conditions.",
            "Billing.QuickPay.TermsAndConditions": "Terms and Conditions"})";
        // The payment date is taken from this clock, so fixing it makes the date repeatable. Noon
        // UTC is also the same calendar day in time zones less than twelve hours away.
        loop->clock()->setNow(testsupport::utc(2026, 3, 3, 12));
        // The pop-up is a page of a session: without one its appearance takes the tabs back to their roots.
        startDeviceSession();
        opener = push(std::make_shared<QuickPayOpener>());
        loop->runUntilIdle();
    }
    // Presents without animation and drains the loop, so a test can read the pop-up straight
    // afterwards. The cast leaves popUp null if the storyboard's first scene is of another class.
    void present() {
        popUp = std::dynamic_pointer_cast<QuickPayViewController>(
            platform::Storyboard::named(QuickPayViewController::kStoryboard)->instantiateInitialViewController());
        ASSERT_TRUE(popUp);
        opener->present(popUp, false);
        loop->runUntilIdle();
    }
    // Only the total due differs between tests. The due date, 15 March 2026, is twelve days after
    // the fixture's clock, so it cannot be mistaken for today's date.
    static std::shared_ptr<rizirara::FinancialStatus> balance(double totalDue) {
        const json value{{"aslAccount", false}, {"totalDue", totalDue}, {"recentPaymentsTotal", 0},
                         {"dueDate", "2026-03-15"}, {"lastPayment", 0}, {"recentBillSequenceNumber", 2}};
        return std::make_shared<rizirara::FinancialStatus>(veltro::Decoder(value));
    }
    static std::shared_ptr<rizirara::PaymentMethodEntity> method(const json& members) {
        // Copied with an equals sign, since nlohmann's json can read braces around a single value
        // as an array of one element.
        const json value = members;
        return std::make_shared<rizirara::PaymentMethodEntity>(veltro::Decoder(value));
    }

    std::shared_ptr<QuickPayOpener> opener;
    // Null until present() runs. The fixture keeps its own reference, so the same controller
    // survives a dismissal and can be shown again.
    std::shared_ptr<QuickPayViewController> popUp;
};

TEST_F(QuickPayTest, TheInfoSetAfterTheViewLoadedFillsTheSummary) {
    present();
    ASSERT_TRUE(popUp->presenter());
    // The test never sets this link; the presenter already leads back to its own pop-up once the
    // scene is made and shown.
    EXPECT_EQ(popUp->presenter()->quickPayViewController(), popUp);
    EXPECT_EQ(popUp->modalPresentationStyle(), platform::ViewController::ModalPresentationStyle::overFullScreen);
    popUp->setQuickPayInfo(QuickPayInfo(balance(182.45), std::nullopt, method({{"id", "PM-1"}, {"nickname", "Blue card"}})));
    EXPECT_EQ(popUp->titleLbl()->text(), getLocalizedString("Billing.Title"));
    EXPECT_EQ(popUp->paymentAmountLabel()->text(), "$182.45");
    // The date shown is the clock's 3 March, not the balance's due date of 15 March.
    EXPECT_EQ(popUp->paymentDateLabel()->text(), veltro::toPaymentDateFormat(loop->clock()->now()));
    EXPECT_EQ(popUp->paymentMethodLabel()->text(), "Blue card");
    EXPECT_EQ(popUp->paymentAmountTitleLbl()->text(), getLocalizedString("Billing.PaymentAmount.Label"));
    EXPECT_EQ(popUp->paymentMethodTitleLabel()->text(), getLocalizedString("Billing.QuickPay.PaymentMethod"));
    EXPECT_EQ(popUp->paymentDateTitleLabel()->text(), getLocalizedString("Billing.PaymentDate.Label"));
    EXPECT_EQ(popUp->termsTxtView()->text(), getLocalizedString("Billing.QuickPay.Terms"));
}

// Without a balance the amount and the date keep what they showed (the
// scene's texts, or those of an earlier info); the rest is configured, and a
// method without a nickname shows none.
TEST_F(QuickPayTest, AnInfoWithoutABalanceKeepsTheAmountAndTheDate) {
    present();
    // Read before any info is set, so the test does not depend on the wording in the storyboard.
    const std::string sceneAmount = popUp->paymentAmountLabel()->text();
    const std::string sceneDate = popUp->paymentDateLabel()->text();
    popUp->setQuickPayInfo(QuickPayInfo(nullptr, std::nullopt, method({{"id", "PM-2"}})));
    EXPECT_EQ(popUp->paymentAmountLabel()->text(), sceneAmount);
    EXPECT_EQ(popUp->paymentDateLabel()->text(), sceneDate);
    EXPECT_EQ(popUp->paymentMethodLabel()->text(), "");
    EXPECT_EQ(popUp->titleLbl()->text(), getLocalizedString("Billing.Title"));
    EXPECT_EQ(popUp->termsTxtView()->text(), getLocalizedString("Billing.QuickPay.Terms"));

    // The first info writes $40.00 and Blue card; the second has no balance, so the amount stays
    // while the method becomes Savings.
    popUp->setQuickPayInfo(QuickPayInfo(balance(40), std::nullopt, method({{"id", "PM-1"}, {"nickname", "Blue card"}})));
    popUp->setQuickPayInfo(QuickPayInfo(nullptr, std::nullopt, method({{"id", "PM-3"}, {"nickname", "Savings"}})));
    EXPECT_EQ(popUp->paymentAmountLabel()->text(), "$40.00") << "the earlier amount stays";
    EXPECT_EQ(popUp->paymentMethodLabel()->text(), "Savings");
    // An absent info differs from one without a balance: the latter still rewrites the method,
    // this one leaves even that alone.
    popUp->setQuickPayInfo(std::nullopt);
    EXPECT_EQ(popUp->paymentMethodLabel()->text(), "Savings") << "no info changes nothing";
}

// The link phrase shows the terms in an alert and opens no page.
TEST_F(QuickPayTest, TheTermsLinkShowsTheTermsAlertAndOpensNoPage) {
    present();
    popUp->setQuickPayInfo(QuickPayInfo(balance(10), std::nullopt, method({{"id", "PM-1"}, {"nickname", "Blue card"}})));
    const auto& terms = popUp->termsTxtView()->attributedText();
    ASSERT_TRUE(terms);
    // In the fixture's terms the phrase starts at offset 27, after the words "By paying you agree
    // to the ", so offset 0 lies outside the link.
    const auto phrase = terms->find(getLocalizedString("Billing.QuickPay.TermsAndConditions"));
    ASSERT_TRUE(phrase);
    EXPECT_EQ(terms->linkAt(phrase->location), "") << "the phrase is the link";
    EXPECT_FALSE(terms->linkAt(0)) << "the rest of the terms is no link";
    // Counted before the tap because the application object is shared, so only a change in the
    // number says anything about this link.
    const auto opened = platform::Application::shared()->openedURLs().size();

    ASSERT_TRUE(UIDriver::tapLink(popUp->termsTxtView(), "").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto alert = std::dynamic_pointer_cast<platform::AlertController>(popUp->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), getLocalizedString("termsandconditions.Title"));
    EXPECT_EQ(alert->message(), getLocalizedString("EditPayment.CheckingAccountT&Cs"));
    EXPECT_EQ(alertTitles(alert), std::vector<std::string>{getLocalizedString("OK")});
    EXPECT_EQ(platform::Application::shared()->openedURLs().size(), opened) << "no page is opened";
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, getLocalizedString("OK")).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(popUp->presentedViewController());
    EXPECT_EQ(opener->presentedViewController(), popUp) << "the pop-up stays";
}

// Every showing puts the blurred backdrop behind the content and fades it in.
TEST_F(QuickPayTest, EachShowingFadesTheBackdropInAgain) {
    present();
    // Kept for the whole test, so that the last check proves the same view is at the back again
    // after the second showing.
    auto blur = popUp->blurEffectView();
    // The first subview lies behind its siblings, so being at the front of the list means being at
    // the back of the screen.
    EXPECT_EQ(popUp->view()->subviews().front(), blur);
    EXPECT_EQ(blur->alpha(), 1.0);
    // Taking the alpha down to 0 first means that the 1.0 expected after the second showing can
    // only come from a new fade-in, not from the first one.
    popUp->removeBlur(QuickPayViewController::kBlurDuration);
    EXPECT_EQ(blur->alpha(), 0.0);
    // Whoever showed it dismisses it, and shows it again.
    opener->dismiss(false);
    loop->runUntilIdle();
    ASSERT_FALSE(opener->presentedViewController());
    // The controller's view is already loaded by now, so a fade tied only to loading would leave
    // the backdrop invisible here.
    opener->present(popUp, false);
    loop->runUntilIdle();
    ASSERT_EQ(opener->presentedViewController(), popUp);
    EXPECT_EQ(blur->alpha(), 1.0);
    EXPECT_EQ(popUp->view()->subviews().front(), blur);
}

} // namespace quick_pay_view_controller_tests
