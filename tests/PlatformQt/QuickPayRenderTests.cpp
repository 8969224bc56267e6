/*
 * Builds a balance and a payment method from the billing fixture on disk, presents the pop-up over
 * an otherwise empty screen and checks what the Qt widgets then show. The order matters: the clock
 * is set before the session starts, and the pop-up gets its data once it is presented and before
 * the draw that is checked. Titles are looked up through the localized strings, while the amount
 * and the card's name are literals the fixture has to match.
 */
#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/QuickPay/QuickPayInfo.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/QuickPay/QuickPayViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/support/UtcTime.hpp"

#include <gtest/gtest.h>

#include <QTextEdit>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace quick_pay_render_tests {

using nlohmann::json;
using veltro::getLocalizedString;

// A missing or unreadable file leaves an empty string, on which the parser throws, so the test
// fails here and not later on absent fields.
json sandboxBilling() {
    std::ifstream in(std::filesystem::path(VELTRO_SANDBOX_FIXTURES) / "gateway/accounts/100000001/billing.json",
                     std::ios::binary);
    return json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

// The screen the pop-up is shown over.
class QuickPayBackdrop : public veltro::AppBaseViewController {};

// The quick-pay pop-up in the window over a screen, with account 100000001's
// balance and primary card as the Sandbox holds them. The grab is left in the
// build folder for a person to look at.
class QuickPayRenderTest : public veltro::testing::ScreenRenderTest {};

TEST_F(QuickPayRenderTest, ThePopUpShowsTheBalanceTodayTheMethodAndTheTermsOverTheScreen) {
    // Noon UTC is still 3 March in zones from UTC-12 to UTC+11, so a date taken from this clock
    // does not depend on the machine's zone.
    loop->clock()->setNow(testsupport::utc(2026, 3, 3, 12));
    startDeviceSession();
    const auto billing = sandboxBilling();
    auto balance = std::make_shared<rizirara::FinancialStatus>(veltro::Decoder(billing["financialStatus"]));
    auto card = std::make_shared<rizirara::PaymentMethodEntity>(veltro::Decoder(billing["paymentMethods"][0]));
    // Ties the fixture's first payment method to the name searched for below; a card without a
    // nickname fails as a mismatch.
    ASSERT_EQ(card->nickname.value_or(""), "Everyday card");

    auto opener = push(std::make_shared<QuickPayBackdrop>());
    draw();
    auto popUp = std::dynamic_pointer_cast<veltro::QuickPayViewController>(
        platform::Storyboard::named(veltro::QuickPayViewController::kStoryboard)->instantiateInitialViewController());
    ASSERT_TRUE(popUp);
    opener->present(popUp, false);
    popUp->setQuickPayInfo(veltro::QuickPayInfo(balance, std::nullopt, card));
    draw();

    for (const std::string& text : {getLocalizedString("Billing.Title"), getLocalizedString("Billing.PaymentAmount.Label"),
                                    std::string("$182.45"), getLocalizedString("Billing.PaymentDate.Label"),
                                    getLocalizedString("Billing.QuickPay.PaymentMethod"), std::string("Everyday card")}) {
        // A missing label ends the test, because the contrast measurement needs a widget to work
        // on.
        auto* label = qttest::findShown<QLabel>(root(), QString::fromStdString(text));
        ASSERT_TRUE(label) << text;
        // 4.5 to 1 is the contrast WCAG level AA asks of normal-size text.
        EXPECT_GE(qttest::textContrast(root(), label), 4.5) << text << " reads against what is behind it";
    }
    // The text is taken from the pop-up's own label, so this proves that the label is visible in
    // the window, not which date it holds.
    EXPECT_TRUE(qttest::findShown<QLabel>(root(), QString::fromStdString(popUp->paymentDateLabel()->text())))
        << "today's date";
    const QString terms = QString::fromStdString(getLocalizedString("Billing.QuickPay.Terms"));
    bool termsShown = false;
    // The terms are drawn in a text edit, which a QLabel search cannot find. One visible edit with
    // exactly this plain text is enough.
    for (auto* edit : root()->findChildren<QTextEdit*>()) {
        termsShown = termsShown || (edit->toPlainText() == terms && edit->isVisibleTo(root()));
    }
    EXPECT_TRUE(termsShown) << "the terms line";
    EXPECT_GT(qttest::saveGrab(root(), "quick-pay-pop-up"), 0u);
}

} // namespace quick_pay_render_tests
