#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryPresenter.hpp"

#include "Platform/UI/AlertController.hpp"
#include "Platform/Qt/QtLinkStops.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesWebviewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/UpgradePaymentInformationCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewController.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryBuilderTest.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <filesystem>

namespace order_summary_render_tests {

using Section = rizirara::CartStatusEntity::UpgradeSummarySection;

// The checkout summary laid out from set records in a phone-wide window tall
// enough for the whole page; the grabs are left in the build folder for a
// person to look at.
class OrderSummaryRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::OrderSummaryBuilderTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        std::filesystem::copy(shipped / "Images", platform::AppContainer::resourcesDirectory() / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        renderer->widget()->resize(390, 1500);
    }
};

TEST_F(OrderSummaryRenderTest, AStoredCardWithTheAutomaticUpgradeAndTheTerms) {
    veltro::ConfigManager::setConfigurationDict({{"auto_upgrade_default", "true"}});
    setWallet(nlohmann::json::array({walletCard("W1", "4111111111111111", "12/99")}));
    setStatus({Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO, Section::SHIPPING_INFO,
               Section::AGREEMENT_TERMS_INFO, Section::AUTO_UPGRADE_AGREEMENT_INFO},
              {Section::PAYMENT_INFO});
    build();
    draw();
    for (const char* shown : {"Order summary", "Your devices", "$40.50", "Ada Lane", "Two-day shipping $12.50", "Checkout",
                              "1111", "Security code", "Automatic upgrade", "Enrol in automatic upgrade",
                              "Cancel order and return to cart"}) {
        EXPECT_TRUE(qttest::showsLabel(root(), shown)) << shown;
    }
    EXPECT_GT(qttest::saveGrab(root(), "order-summary-stored-card"), 0u);
}

// Each card's Edit is a short link at the card's top right, beside its
// heading: neither a bar across the card nor a row under it.
TEST_F(OrderSummaryRenderTest, EachCardsEditSitsAtItsTopRight) {
    setWallet(nlohmann::json::array({walletCard("W1", "4111111111111111", "12/99")}));
    setStatus({Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO, Section::SHIPPING_INFO}, {Section::PAYMENT_INFO});
    build();
    draw();
    for (const char* heading : {"Contact", "Shipping", "Payment"}) {
        SCOPED_TRACE(heading);
        auto shownCard = card(heading);
        ASSERT_TRUE(shownCard);
        auto* cardWidget = renderer->widgetFor(*shownCard);
        auto* edit = renderer->widgetFor(*shownCard->overflowButton());
        auto* title = qttest::findShown<QLabel>(cardWidget, heading);
        ASSERT_TRUE(cardWidget && edit && title);
        const QRect cardBox(qttest::placeIn(cardWidget, root()), cardWidget->size());
        const QRect editBox(qttest::placeIn(edit, root()), edit->size());
        const QRect titleBox(qttest::placeIn(title, root()), title->size());
        EXPECT_LT(editBox.width(), cardBox.width() / 2);
        EXPECT_GT(editBox.left(), cardBox.center().x());
        EXPECT_LT(editBox.top(), titleBox.bottom()) << "beside the heading, not under the content";
        EXPECT_LE(editBox.right(), cardBox.right());
    }
}

// The shipping card's city, state and ZIP code sit side by side at their own
// widths ("Springfield IL 62701"), and the card's billing address with an
// empty second line has no blank before its line break.
TEST_F(OrderSummaryRenderTest, AnAddressReadsAsOneWritesIt) {
    auto card = walletCard("W1", "4111111111111111", "12/99");
    card["defaultWalletAddress"]["address2"] = "";
    setWallet(nlohmann::json::array({card}));
    setStatus({Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO, Section::SHIPPING_INFO}, {Section::PAYMENT_INFO});
    build();
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "9 Card Rd\nSpringfield, IL 62701"));
    EXPECT_FALSE(qttest::showsLabel(root(), " \n"));
    const QLabel* city = qttest::findShown<QLabel>(root(), "Springfield");
    const QLabel* state = qttest::findShown<QLabel>(root(), "IL");
    const QLabel* zip = qttest::findShown<QLabel>(root(), "62701");
    ASSERT_TRUE(city && state && zip);
    // The room between a text's end and the next one's start.
    const auto gap = [this](const QLabel* before, const QLabel* after) {
        const int end = qttest::placeIn(before, root()).x() + before->fontMetrics().horizontalAdvance(qttest::labelText(before));
        return qttest::placeIn(after, root()).x() - end;
    };
    EXPECT_LE(gap(city, state), 8);
    EXPECT_LE(gap(state, zip), 8);
    EXPECT_EQ(qttest::placeIn(city, root()).y(), qttest::placeIn(zip, root()).y()) << "one line";
    EXPECT_GT(qttest::saveGrab(root(), "order-summary-addresses"), 0u);
}

TEST_F(OrderSummaryRenderTest, NoCardGivesTheAddPaymentCardAndMissingContactNoTerms) {
    setStatus({Section::BILLING_ADDRESS_INFO, Section::SHIPPING_INFO, Section::AGREEMENT_TERMS_INFO}, {Section::CONTACT_INFO});
    build();
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Add a payment method"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Information missing"));
    EXPECT_FALSE(qttest::showsLabel(root(), "I accept the wireless terms."));
    EXPECT_GT(qttest::saveGrab(root(), "order-summary-add-payment"), 0u);
}

// A stored wallet card the cart already pays with, as the page builder lays
// out its payment card: the card's last digits, its expiry and address, no
// security code, the card's Edit at its top right.
TEST_F(OrderSummaryRenderTest, AStoredWalletCardAsTheBuilderLaysItOut) {
    setWallet(nlohmann::json::array({walletCard("W1", "4111111111111111", "12/99")}));
    payment = std::make_shared<rizirara::CartSummaryPaymentEntity>(
        rizirara::CartSummaryPaymentEntity::CartPaymentType::EXISTING_CARD, nullptr,
        std::make_shared<rizirara::SalesAccountCreditCardEntity>("W1", std::nullopt, std::string("12/99")));
    setStatus({Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO, Section::SHIPPING_INFO, Section::PAYMENT_INFO}, {});
    build();
    draw();
    for (const char* shown : {"Payment", "1111", "12/99"}) EXPECT_TRUE(qttest::showsLabel(root(), shown)) << shown;
    EXPECT_FALSE(qttest::showsLabel(root(), "Security code"));
    EXPECT_GT(qttest::saveGrab(root(), "order-summary-wallet-card"), 0u);
}

// The wallet presentation of the payment row, on its card as the summary shows it.
TEST_F(OrderSummaryRenderTest, TheWalletPaymentRow) {
    auto cell = veltro::UpgradePaymentInformationCell::make();
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    cell->titleLabel()->setText("Payment");
    cell->cardImage()->setImageNamed(std::string(rizirara::CardType::fromSalesCardName("ApplePay").iconImageName()));
    cell->cardLabel()->setText(veltro::getLocalizedString("ApplePay.Title"));
    cell->applePayUI();
    veltroui::StackViews::clearStack(*stack());
    veltroui::StackViews::addOptionalArrangedSubview(*stack(), cell->contentView(), true);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Mobile wallet"));
    EXPECT_FALSE(qttest::showsLabel(root(), "Security code"));
    EXPECT_GT(qttest::saveGrab(root(), "order-summary-wallet-row"), 0u);
}

// Each agreement text's link is a stop of its own, named by its words, and
// Return on it opens the agreement once, as a click does; the text around
// it is no second stop. Before, the text was one stop that nothing opened.
TEST_F(OrderSummaryRenderTest, EachAgreementsLinkIsAStopThatOpensIt) {
    setWallet(nlohmann::json::array({walletCard("W1", "4111111111111111", "12/99")}));
    setStatus({Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO, Section::SHIPPING_INFO, Section::AGREEMENT_TERMS_INFO},
              {Section::PAYMENT_INFO});
    build();
    draw();
    auto linkStop = [&](const QString& words) -> QWidget* {
        for (auto* w : root()->findChildren<QWidget*>()) {
            if (platform::QtLinkStops::isStop(w) && w->isVisibleTo(root()) && w->accessibleName() == words) return w;
        }
        return nullptr;
    };
    QWidget* terms = linkStop("wireless terms");
    ASSERT_TRUE(terms) << "the agreement's link is a stop";
    EXPECT_TRUE(terms->focusPolicy() & Qt::TabFocus);
    auto* text = qobject_cast<QTextEdit*>(terms->parentWidget() ? terms->parentWidget()->parentWidget() : nullptr);
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->focusPolicy() & Qt::TabFocus) << "the text itself is no second stop";

    auto navigation = screen->navigationController();
    ASSERT_TRUE(navigation);
    terms->setFocus(Qt::TabFocusReason);
    const auto before = navigation->viewControllers().size();
    QTest::keyClick(terms, Qt::Key_Return);
    loop->advance(1);  // the push's animation
    draw();
    EXPECT_TRUE(std::dynamic_pointer_cast<veltro::SalesWebviewController>(navigation->topViewController()))
        << "the terms open";
    EXPECT_EQ(navigation->viewControllers().size(), before + 1) << "once";
}

// The checkout summary of the financed upgrade of line 1 as the catalogue
// opens it with the Sandbox's data, in a phone-sized window; the grab is left
// in the build folder for a person to look at.
using OrderSummarySandboxRenderTest = veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest>;

TEST_F(OrderSummarySandboxRenderTest, TheSummaryOfAFinancedUpgrade) {
    auto screen = std::dynamic_pointer_cast<veltro::OrderSummaryViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("OrderSummary")));
    ASSERT_TRUE(screen);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Review order"));
    EXPECT_GT(qttest::saveGrab(root(), "order-summary"), 0u);

    // The alert of a payment refused for its billing address, over the summary.
    auto presenter = screen->presenter();
    ASSERT_TRUE(presenter);
    presenter->showInvalidAddressError();
    draw();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message().value_or(""), veltro::getLocalizedString("Sales.Payment.InvalidAddress"));
    EXPECT_GT(qttest::saveGrab(root(), "order-summary-invalid-address"), 0u);
}

// In a phone's window the summary fits its width: nothing scrolls sideways
// (the buyer's e-mail address breaks where it must), and the cancel line is
// tall enough for its two lines of text.
TEST_F(OrderSummarySandboxRenderTest, AtAPhonesWidthNothingScrollsSidewaysAndTheCancelLineShowsWhole) {
    root()->resize(375, 812);
    ASSERT_TRUE(veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("OrderSummary")));
    draw();
    for (auto* area : root()->findChildren<QAbstractScrollArea*>()) {
        if (area->isVisibleTo(root())) {
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "the page scrolls sideways";
        }
    }
    // The address may go on on the next line after its "@" and "." in the narrow column beside Edit.
    bool addressShown = false;
    for (auto* label : root()->findChildren<QLabel*>()) {
        if (label->isVisibleTo(root()) && qttest::labelText(label).remove(QChar(0x200B)).contains("owner1@example.com")) addressShown = true;
    }
    EXPECT_TRUE(addressShown);
    auto* cancel = qttest::findShown<QLabel>(root(), "Cancel this order and go back to your cart");
    ASSERT_TRUE(cancel);
    auto* line = cancel->parentWidget();
    ASSERT_TRUE(line);
    const QRect shown(qttest::placeIn(cancel, line), cancel->size());
    EXPECT_TRUE(line->rect().contains(shown)) << "the text runs out of its line";
    EXPECT_GE(cancel->height(), cancel->heightForWidth(cancel->width())) << "the text is cut";
    EXPECT_GT(qttest::saveGrab(root(), "order-summary-phone"), 0u);
}

} // namespace order_summary_render_tests
