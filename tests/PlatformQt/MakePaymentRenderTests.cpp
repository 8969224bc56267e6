#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractorImpl.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include "HeardAnnouncements.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace make_payment_render_tests {

using nlohmann::json;

class RenderBill : public rizirara::BillingSummaryInteractorImpl {
public:
    void getBillingSummary(FinancialStatusBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        const json value = {{"aslAccount", false}, {"totalDue", 86.4},      {"recentPaymentsTotal", 0},
                            {"dueDate", "2026-03-15"}, {"lastPayment", 0}, {"recentBillSequenceNumber", 2},
                            {"pastDueAmount", 12.5}};
        success(std::make_shared<rizirara::FinancialStatus>(veltro::Decoder(value)));
    }
};
class RenderPayments : public rizirara::PaymentInteractorImpl {
public:
    void getFuturePayments(FuturePaymentsBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        success({});
    }
    void getPaymentPolicy(PaymentPolicyBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        const json value = {{"minMaxAmounts",
                             {{{"transactionType", "BILL_PAY"},
                               {"non-wallet", {{"allowedPaymentMethods", {"VISA", "MASTERCARD", "CHECKING"}}}}}}}};
        success(std::make_shared<rizirara::PaymentPolicyEntity>(veltro::Decoder(value)));
    }
    void getApplePayNetworksAndEligibility(bool, NetworksBlock success, rizirara::ShowStatusBlock) override {
        success({}, false);
    }
};
class RenderMethods : public rizirara::PaymentMethodInteractorImpl {
public:
    void getPrimaryPaymentMethodsAndAutopay(MethodsAndAutopayBlock success, rizirara::FailureBlock,
                                            rizirara::ShowStatusBlock) override {
        const json value = {{"id", "PM-1"},      {"type", "CREDIT_CARD"}, {"number", "************1111"},
                            {"expDate", "09/29"}, {"nickname", "Visa-*1111"}, {"isPrimary", true},
                            {"isCardAOOwned", "undefined"}};
        success({std::make_shared<rizirara::PaymentMethodEntity>(veltro::Decoder(value))}, false);
    }
};
class RenderConfiguration : public rizirara::ConfigurationInteractorImpl {
public:
    void getData(rizirara::VoidBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override { success(); }
    std::optional<std::string> getString(const std::string& key) override {
        if (key == "POOF_Question") return std::string("Is the card holder the account owner?");
        return std::string("We ask so that the account stays protected.");
    }
};

// The payment screen over the Billing tab: a bill of $86.40 with $12.50 past
// due, one stored Visa whose ownership is not known, a policy accepting Visa,
// Mastercard and checking accounts. The grab is left in the build folder.
class MakePaymentRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    std::shared_ptr<veltro::MakePaymentPresenter> openForm() {
        startDeviceSession();
        veltro::ConfigManager::setConfigurationDict(
            {{"credit_card_min_payment_amount", "1"}, {"credit_card_max_payment_amount", "2000"}});
        auto screen = veltro::MakePaymentViewController::makeScene();
        auto presenter = screen->presenter();
        presenter->setBillingSummaryInteractor(std::make_shared<RenderBill>());
        presenter->setPaymentInteractor(std::make_shared<RenderPayments>());
        presenter->setPaymentMethodInteractor(std::make_shared<RenderMethods>());
        presenter->setConfigurationInteractor(std::make_shared<RenderConfiguration>());
        selectedStack()->pushViewController(screen, false);
        return presenter;
    }
};

TEST_F(MakePaymentRenderTest, TheFormShowsTheBillAmountDateMethodAndButtons) {
    auto presenter = openForm();
    draw();
    ASSERT_TRUE(presenter->amountField);
    EXPECT_TRUE(qttest::showsLabel(root(), "Visa-*1111"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Is the card holder the account owner?"));
    EXPECT_GT(qttest::saveGrab(root(), "make-payment"), 0u);
}


// Tab into the amount: the field holds the amount to be edited, all of it
// selected (what is typed replaces it), and says it in dollars as it showed
// it; the keys typed then are said as the amount they make, in dollars, after
// why Next is off while they make too small an amount.
TEST_F(MakePaymentRenderTest, TheAmountTabbedToIsSaidWholeAndTheKeysAsMoney) {
    auto presenter = openForm();
    QApplication::setActiveWindow(root());
    ASSERT_TRUE(QTest::qWaitForWindowActive(root()));
    draw();
    ASSERT_TRUE(presenter->amountField);
    auto* amount = qobject_cast<QLineEdit*>(renderer->widgetFor(*presenter->amountField));
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->text(), "$86.40");
    qttest::HeardAnnouncements heard(root());
    loop->advance(2.0);
    heard.take();  // the screen's title
    for (int i = 0; i < 20 && QApplication::focusWidget() != amount; ++i) {
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
        draw();
    }
    ASSERT_EQ(QApplication::focusWidget(), amount);
    EXPECT_EQ(amount->text(), "86.40") << "the amount as it is edited";
    EXPECT_EQ(amount->selectedText(), "86.40") << "what is typed replaces it";
    loop->advance(2.0);
    EXPECT_EQ(heard.take(), (std::vector<std::string>{"$86.40"})) << "the amount in dollars, as it showed";
    QTest::keyClicks(amount, "500");
    loop->runUntilIdle();
    draw();
    loop->advance(2.0);
    // The field says why Next is off as the first keys make too small an
    // amount, once; then each amount the keys make.
    EXPECT_EQ(heard.take(),
              (std::vector<std::string>{"The amount must be at least $1.", "$0.05", "$0.50", "$5.00"}));
}

} // namespace make_payment_render_tests
