/*
 * Loads the Dashboard's bill card through its manager from scripted answers and checks the amounts
 * and texts drawn in the window. The role in the user answer decides which card is expected: the
 * full bill for an account owner, express pay for a device user. Each test scripts its answers
 * first, then calls showCard, which loads the card, lays it out and draws it.
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardManager.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/CardView.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <variant>

namespace bill_card_render_tests {

using nlohmann::json;
using rizirara::testing::Answer;

// The bill card as the Dashboard shows it, loaded through its manager from
// scripted answers and laid on a screen of the selected tab. The grabs are
// left in the build folder for a person to look at.
class BillCardRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    // Both tests need these two answers. The role is tied to kAccount, the same account answerBill
    // puts in its URLs, and the payment policy sets no minimum or maximum amounts.
    void answerRole(const std::string& role) {
        const json context = {{"accountId", kAccount}, {"role", role}};
        fake->script(gateway("/api/digital/usr/users"),
                     Answer::respond(200, json::array({{{"id", "u1"}, {"accountSecurityContexts", {context}}}}).dump()));
        fake->script(gateway("/api/digital/pay/payment-channel-policy?actorId=APP&actorChannel=APP"),
                     Answer::respond(200, R"({"minMaxAmounts":[]})"));
    }
    // The plain numbers reappear as formatted money in the owner's test: 182.4 as $182.40, the
    // past-due 42.4 as $42.40 and the spending limit 500 as $500.00. Change a value here and its
    // expected label has to change too.
    void answerBill() {
        const std::string account = kAccount;
        fake->script(gateway("/api/digital/accounts/" + account + "/financial-status"),
                     Answer::respond(200, json{{"aslAccount", true},
                                               {"totalDue", 182.4},
                                               {"pastDue", true},
                                               {"pastDueAmount", 42.4},
                                               {"recentPaymentsTotal", 0},
                                               {"dueDate", "2019-02-20"},
                                               {"nextDueDate", "2019-03-05"},
                                               {"lastPayment", 120},
                                               {"recentBillSequenceNumber", 2},
                                               {"aslNetBalance", 182.4},
                                               {"aslSpendingLimit", 500}}
                                              .dump()));
        fake->script(gateway("/api/digital/pay/accounts/" + account + "/future-payments"),
                     Answer::respond(200, R"([{"amount":40,"paymentType":"SCHEDULED","date":"2019-02-25"}])"));
        // The isAutopay mark on the one stored method is what makes this an account with automatic
        // payment.
        fake->script(gateway("/api/digital/pay/v1/accounts/" + account + "/payment-methods?isCheckAutoPayDiscount=true"),
                     Answer::respond(200, R"({"paymentMethods":[{"id":"PM-1","isAutopay":true}]})"));
    }
    // Loads the card and lays it on a screen of the selected tab.
    std::shared_ptr<veltroui::CardView> showCard() {
        auto screen = std::make_shared<veltro::AppBaseViewController>();
        auto presenter = std::make_shared<veltro::BaseLandingPresenter>();
        screen->setPresenterObject(presenter);
        push(screen);
        // Held in the fixture, so the manager outlives this call and stays alive while the card is
        // on the screen.
        manager = std::make_shared<veltro::BillingCardManager>();
        std::shared_ptr<veltroui::CardView> card;
        // The callback writes to a local variable by reference, so it has to run before showCard
        // returns; running the loop until idle below gives it that chance. A result of another
        // kind leaves card null.
        manager->getBillingCard(screen, presenter, [&card](veltro::BillingCardManager::Result result) {
            if (auto* view = std::get_if<std::shared_ptr<veltroui::CardView>>(&result)) card = *view;
        });
        loop->runUntilIdle();
        // The page that asked for the card takes the loading indicator down.
        presenter->indicateNotLoading();
        // Lets work queued by taking the indicator down finish before the card is laid out.
        loop->runUntilIdle();
        // Null tells the test that no card came, and its ASSERT_TRUE stops there.
        if (!card) return nullptr;
        auto page = std::make_shared<platform::StackView>();
        page->setAxis(platform::StackView::Axis::vertical);
        // A margin of 16 points on each side: a screen 390 wide would give a page 358 wide.
        page->setFrame({16, 16, platform::Screen::main()->bounds().width - 32, 600});
        page->addArrangedSubview(card);
        screen->view()->addSubview(page);
        draw();
        return card;
    }

    std::shared_ptr<veltro::BillingCardManager> manager;
};

TEST_F(BillCardRenderTest, AnOwnersFullBillCardWithAutomaticPaymentPastDueAndASpendingLimit) {
    answerRole("ACCOUNT_OWNER");
    answerBill();
    ASSERT_TRUE(showCard());
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("Billing.Summary.YourTotalDue"))));
    EXPECT_TRUE(qttest::showsLabel(root(), "$182.40"));
    EXPECT_TRUE(qttest::showsLabel(root(), "$42.40"));
    EXPECT_TRUE(qttest::showsLabel(root(), "$500.00"));
    EXPECT_GT(qttest::saveGrab(root(), "bill-card-full"), 0u);
}

TEST_F(BillCardRenderTest, ADeviceUsersExpressPayCard) {
    // No bill is scripted for this role: the express pay card is expected from the user and policy
    // answers alone.
    answerRole("DEVICE_USER");
    ASSERT_TRUE(showCard());
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("BillingCard.Expresspay"))));
    EXPECT_GT(qttest::saveGrab(root(), "bill-card-express"), 0u);
}

} // namespace bill_card_render_tests
