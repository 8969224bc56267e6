#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryTest.hpp"

namespace veltro::testing {
namespace {

using Section = rizirara::CartStatusEntity::UpgradeSummarySection;
class OrderSummaryEdit : public OrderSummaryTest {
protected:
    // The tap opened nothing and the person was told the section can no longer change.
    void expectRefused() {
        EXPECT_TRUE(opened.empty());
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), getLocalizedString("Sales.Content.UpdateNotAllowed"));
        alert->dismiss(false);
        loop->runUntilIdle();
    }
};

// Each section's edit opens its screen by name with what it needs; contact
// and shipping only while the cart still lets them change.
TEST_F(OrderSummaryEdit, EachEditOpensItsScreenUnderTheCartsRules) {
    struct Case {
        const char* what;
        void (OrderSummaryPresenter::*tap)();
        std::vector<Section> listed;  // the cart status's complete sections
        const char* opens;            // none: the not-allowed message
        std::optional<bool> popOnCompletion;
        std::optional<std::string> walletId;
    };
    const std::vector<Case> cases{
        {"contact", &OrderSummaryPresenter::personalInfoTapped, {Section::BILLING_ADDRESS_INFO}, "SalesPersonalInfo", true, {}},
        {"contact locked", &OrderSummaryPresenter::personalInfoTapped, {Section::SHIPPING_INFO}, nullptr, {}, {}},
        {"shipping", &OrderSummaryPresenter::shippingSummaryTapped, {Section::SHIPPING_INFO}, "SalesShipping", true, {}},
        {"shipping locked", &OrderSummaryPresenter::shippingSummaryTapped, {Section::CONTACT_INFO}, nullptr, {}, {}},
        {"delivery", &OrderSummaryPresenter::deliveryInformationTapped, {}, "SalesShipping", true, {}},
        {"payment", &OrderSummaryPresenter::paymentSummaryTapped, {}, "UpdateCartPayment", {}, "W-VISA-1111"},
        {"new card", &OrderSummaryPresenter::goToAddPayment, {}, "SalesAddCreditCard", {}, {}},
    };
    auto screen = openSummary();
    auto presenter = presenterOf(screen);
    ASSERT_TRUE(presenter);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        opened.clear();
        presenter->setSelectedWalletId("W-VISA-1111");
        presenter->setCartStatusEntity(std::make_shared<rizirara::CartStatusEntity>(
            each.listed, std::vector<Section>{}, std::vector<Section>{}, "COMPLETE"));
        ((*presenter).*each.tap)();
        loop->runUntilIdle();
        if (!each.opens) {
            expectRefused();
            continue;
        }
        auto shown = openedNamed(each.opens);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(topScreen(), shown[0]);
        EXPECT_EQ(shown[0]->popOnCompletion, each.popOnCompletion);
        EXPECT_EQ(shown[0]->walletId, each.walletId);
        if (std::string(each.opens) == "SalesAddCreditCard") {
            EXPECT_EQ(shown[0]->addDelegate.lock(), presenter);
        }
        selectedStack()->popToViewController(screen, false);
        loop->runUntilIdle();
    }
}

// Before the cart's status is known, contact and shipping refuse; delivery
// and payment have no rule and open.
TEST_F(OrderSummaryEdit, WithoutTheCartStatusOnlyTheUnruledEditsOpen) {
    auto screen = openSummary();
    auto presenter = presenterOf(screen);
    ASSERT_TRUE(presenter);
    presenter->setCartStatusEntity(nullptr);
    for (auto tap : {&OrderSummaryPresenter::personalInfoTapped, &OrderSummaryPresenter::shippingSummaryTapped}) {
        opened.clear();
        ((*presenter).*tap)();
        loop->runUntilIdle();
        expectRefused();
    }
    presenter->deliveryInformationTapped();
    loop->runUntilIdle();
    EXPECT_EQ(openedNamed("SalesShipping").size(), 1u);
}

// A storyboard whose first screen is no edit screen opens nothing: pushed
// without its inputs it would not come back to the summary.
TEST_F(OrderSummaryEdit, AScreenThatTakesNoCheckoutInputsIsNotOpened) {
    auto screen = openSummary();
    auto presenter = presenterOf(screen);
    ASSERT_TRUE(presenter);
    platform::Storyboard::registerScene(
        "SalesShipping", "SalesShipping", [] { return std::make_shared<TestSalesScreen>("OtherViewController"); },
        true);
    presenter->deliveryInformationTapped();
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
}

// The cart's list of payment methods opens with the chosen one and tells the summary the new choice.
TEST_F(OrderSummaryEdit, ChangingThePaymentOpensTheCartsListWithTheChoice) {
    auto screen = openSummary();
    auto presenter = presenterOf(screen);
    ASSERT_TRUE(presenter);
    presenter->setSelectedWalletId("APPLE_PAY");
    presenter->changeTapped();
    loop->runUntilIdle();
    auto list = std::dynamic_pointer_cast<SelectPaymentViewController>(topScreen());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->salesFlow());
    auto listPresenter = list->selectPaymentPresenter();
    ASSERT_TRUE(listPresenter);
    EXPECT_EQ(listPresenter->selectedId(), "APPLE_PAY");
    ASSERT_EQ(listPresenter->delegate(), presenter);
    listPresenter->delegate()->selectedPayment("W-AMEX-0005");
    EXPECT_EQ(presenter->selectedWalletId(), "W-AMEX-0005");
}

} // namespace
} // namespace veltro::testing
