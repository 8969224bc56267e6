#include "CorvanaApp/Carrier/Presentation/UI/Views/ListRowView08.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/UpgradePaymentInformationCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewController.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "Sandbox/SandboxRequest.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/AddCardScreenTest.hpp"

namespace order_summary_add_card_road_tests {

using veltro::OrderSummaryPresenter;
using veltro::OrderSummaryViewController;
using veltro::SalesAddCreditCardViewController;

// The financed upgrade with every checkout section done and its checkout
// summary open (the wallet's Visa ending 1111, expiring 09/29, is the
// payment); the summary's new-card edit opens the real add-card screen.
class OrderSummaryAddCardRoad : public veltro::testing::PaymentScreenSandboxTest {
protected:
    void SetUp() override {
        PaymentScreenSandboxTest::SetUp();
        sandbox::SandboxRequest mark;
        mark.method = "POST";
        mark.target = "/__sandbox/cart-sections";
        mark.body = R"({"accountId": "100000001"})";
        ASSERT_EQ(server->handle(mark).status, 200);
        summary = std::dynamic_pointer_cast<OrderSummaryViewController>(push(OrderSummaryViewController::makeScene()));
        loop->runUntilIdle();
        ASSERT_TRUE(summary && summary->presenter()->continueButton()) << "the summary is laid out";
    }
    std::shared_ptr<veltro::UpgradePaymentInformationCell> paymentCell() const {
        return summary->presenter()->paymentCell();
    }
    // The new card's fields as a person fills them, its billing address saved, then Continue.
    void addTheCard(const std::shared_ptr<veltro::SalesAddCreditCardPresenter>& owner) {
        ASSERT_TRUE(owner && owner->continueButton);
        type(owner->nameField, "Pat Quill");
        type(owner->cardNumberField, "4111111111111111");
        pickExpiry(owner->expirationDateField, "December", "2030");
        type(owner->zipCodeField, "60611");
        type(owner->cvvField, "737");
        ASSERT_TRUE(owner->addressView);
        tap(owner->addressView->editButton());
        ASSERT_TRUE(addressForm);
        addressForm->save(billingAddress());
        addressForm->navigationController()->popViewController(false);
        loop->runUntilIdle();
        ASSERT_TRUE(owner->continueButton->isEnabled());
        tap(owner->continueButton);
    }

    std::shared_ptr<OrderSummaryViewController> summary;
};

// From the summary a fixture Visa is added on the add-card screen, as a
// person types and picks it; the screen closes and the summary, loaded again,
// shows the new card: its last four and the expiry picked.
TEST_F(OrderSummaryAddCardRoad, ACardAddedFromTheSummaryIsTheOneItShows) {
    ASSERT_TRUE(paymentCell());
    EXPECT_EQ(paymentCell()->expiresValue()->text(), "09/29") << "the wallet's Visa first";

    summary->presenter()->goToAddPayment();
    loop->runUntilIdle();
    auto addCard = std::dynamic_pointer_cast<SalesAddCreditCardViewController>(topScreen());
    ASSERT_TRUE(addCard) << "the real add-card screen";
    addTheCard(addCard->presenter());
    if (HasFatalFailure()) return;

    EXPECT_EQ(topScreen(), summary) << "the add-card screen closed";
    EXPECT_FALSE(shownAlert());
    ASSERT_EQ(paymentPosts().size(), 1u);
    ASSERT_TRUE(paymentCell()) << "the summary is laid out again";
    EXPECT_EQ(paymentCell()->cardLabel()->text(), "1111");
    EXPECT_EQ(paymentCell()->expiresValue()->text(), "12/30") << "the new card, not the wallet's";
    EXPECT_EQ(summary->presenter()->selectedWalletId(), std::optional<std::string>("NEW"));
}

// The summary shows the wallet's Visa; its edit opens the cart's payment
// list, whose add row opens the add-card screen on the summary. Once the new
// card is paid the summary shows it as the cart's payment, and the order
// sends no other card in its place.
TEST_F(OrderSummaryAddCardRoad, ACardAddedThroughThePaymentListIsTheOneItShowsAndPays) {
    ASSERT_TRUE(paymentCell());
    auto card = std::dynamic_pointer_cast<veltroui::CardView>(paymentCell()->contentView()->superview());
    for (auto up = paymentCell()->contentView()->superview(); up && !card; up = up->superview()) {
        card = std::dynamic_pointer_cast<veltroui::CardView>(up);
    }
    ASSERT_TRUE(card && card->overflowButton());
    tap(card->overflowButton());
    auto list = std::dynamic_pointer_cast<veltro::SelectPaymentViewController>(topScreen());
    ASSERT_TRUE(list) << "the cart's payment list";
    const auto& rows = list->selectPaymentPresenter()->displayedSections().at(0).listRowItems;
    const auto add = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row->id == "ADD_PAYMENT"; });
    ASSERT_NE(add, rows.end());
    ASSERT_TRUE(platform::UIDriver::selectRow(list->tableView(), {0, static_cast<int>(add - rows.begin())}).ok())
        << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto addCard = std::dynamic_pointer_cast<SalesAddCreditCardViewController>(topScreen());
    ASSERT_TRUE(addCard);
    addTheCard(addCard->presenter());
    if (HasFatalFailure()) return;

    EXPECT_EQ(topScreen(), summary) << "the add-card screen closed onto the summary";
    ASSERT_EQ(paymentPosts().size(), 1u);
    ASSERT_TRUE(paymentCell());
    EXPECT_EQ(paymentCell()->expiresValue()->text(), "12/30") << "the new card, not the wallet's";
    EXPECT_EQ(summary->presenter()->selectedWalletId(), std::optional<std::string>("NEW"));
    EXPECT_FALSE(summary->presenter()->isPaymentMethodChanged()) << "the cart holds the card shown";
    auto paying = summary->presenter()->createCartPaymentMethodEntity();
    EXPECT_FALSE(paying) << "no stored card is built to pay in its place";
}

} // namespace order_summary_add_card_road_tests
