/*
 * Draws the settings screens of an account already enrolled in paperless billing and checks their
 * texts. SetUp() turns the fixture's billing data into an enrolled account and scripts it, so the
 * answers are in place before a test calls show(), which creates, pushes and draws one screen. The
 * tests then read the widgets under root().
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillLanguageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoiceViewController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace paperless_settings_render_tests {

using nlohmann::json;

// The bill language, Spanish-invoice consent and return-to-paper screens
// drawn over the Sandbox's account 100000001, enrolled in paperless billing;
// the grabs are left in the build folder for a person to look at.
class PaperlessSettingsRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    void SetUp() override {
        ScreenRenderTest::SetUp();
        std::ifstream in(sandbox::SandboxOptions::defaultFixturesDir() / "gateway/accounts/100000001/billing.json");
        const auto billing = json::parse(in);
        // A copy that can be changed: only the delivery type and the options are overwritten, and
        // the remaining fields are sent as the fixture has them.
        auto ebill = billing.at("ebill");
        ebill["billDeliveryType"] = "eBill";
        ebill["eBillOptions"] = {{"eBillDeliveryMethod", "Email"}, {"emailId", "alex.ng@example.com"}};
        using rizirara::testing::Answer;
        fake->script(gateway("/api/digital/accounts/100000001/v2/e-bill"), Answer::respond(200, ebill.dump()));
        fake->script(gateway("/api/digital/accounts/100000001/financial-status"),
                     Answer::respond(200, billing.at("financialStatus").dump()));
    }
    template <typename Screen>
    std::shared_ptr<Screen> show(const std::string& storyboard) {
        // A storyboard whose first screen is of another type gives null, and nothing is pushed or
        // drawn. Callers therefore assert on the result before they look at root().
        auto screen = std::dynamic_pointer_cast<Screen>(veltro::Utils::getStoryboardInitialViewController(storyboard));
        if (!screen) return nullptr;
        push(screen);
        draw();
        return screen;
    }
};

TEST_F(PaperlessSettingsRenderTest, TheLanguageAndConsentScreens) {
    auto language = show<veltro::EBillLanguageViewController>(veltro::EBillLanguageViewController::kStoryboard);
    ASSERT_TRUE(language);
    // The expected words come from the string table by key, so a change of wording there doesn't
    // break these checks.
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("EBill.Language.English"))));
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("EBill.Language.Spanish"))));
    EXPECT_GT(qttest::saveGrab(root(), "paperless-language"), 0u);

    // Pushed on top of the language screen, which this test doesn't pop first.
    auto consent = show<veltro::SpanishInvoiceViewController>(veltro::SpanishInvoiceViewController::kStoryboard);
    ASSERT_TRUE(consent);
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("EBill.Spanish.Invoice.Disclaimer"))));
    EXPECT_GT(qttest::saveGrab(root(), "paperless-spanish-consent"), 0u);
}

TEST_F(PaperlessSettingsRenderTest, TheCancelScreenWithTheDetailedStatementChosen) {
    auto cancel = show<veltro::CancelEBillViewController>(veltro::CancelEBillViewController::kStoryboard);
    ASSERT_TRUE(cancel);
    // This grab shows the screen before a choice is made, the one at the end shows it after.
    EXPECT_GT(qttest::saveGrab(root(), "paperless-cancel-new"), 0u);
    const auto sections = cancel->tableViewManager()->data();
    ASSERT_FALSE(sections.empty());
    // Section 0, row 7 counts from zero, so this is the eighth row of the first section. The
    // choice goes by position: a row added or removed above it would select another one, and the
    // text expected below would have to be checked again.
    ASSERT_TRUE(platform::UIDriver::selectRow(cancel->tableView(), platform::IndexPath{0, 7}).ok());
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Detailed paper bill: $2.00 a month"));
    EXPECT_GT(qttest::saveGrab(root(), "paperless-cancel"), 0u);
}

} // namespace paperless_settings_render_tests
