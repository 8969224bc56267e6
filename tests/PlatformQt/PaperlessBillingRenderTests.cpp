#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillViewController.hpp"
#include "Sandbox/SandboxOptions.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace paperless_billing_render_tests {

using nlohmann::json;

json readPaperlessFixture(const std::filesystem::path& relative) {
    std::ifstream in(sandbox::SandboxOptions::defaultFixturesDir() / relative);
    return json::parse(in);
}

// The paperless screens of the Sandbox's account 100000001 (paper bills, four
// lines, the first one primary) on the Billing tab's stack. The grabs are left
// in the build folder for a person to look at.
class PaperlessBillingRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    void answerFromSandbox() {
        const auto billing = readPaperlessFixture("gateway/accounts/100000001/billing.json");
        const auto lines = readPaperlessFixture("gateway/accounts/100000001/subscriptions.json");
        using rizirara::testing::Answer;
        fake->script(gateway("/api/digital/accounts/100000001/financial-status"),
                     Answer::respond(200, billing.at("financialStatus").dump()));
        fake->script(gateway("/api/digital/accounts/100000001/v2/e-bill"), Answer::respond(200, billing.at("ebill").dump()));
        fake->script(gateway("/api/digital/sub/accounts/100000001/subscriptions"), Answer::respond(200, lines.dump()));
    }
};

TEST_F(PaperlessBillingRenderTest, TheEnrolmentPageAndItsConfirmation) {
    answerFromSandbox();
    auto paperless = std::dynamic_pointer_cast<veltro::EBillViewController>(
        veltro::Utils::getStoryboardInitialViewController("EBill"));
    ASSERT_TRUE(paperless);
    push(paperless);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Deliver to"));
    EXPECT_TRUE(qttest::showsLabel(root(), "555-555-0100"));
    EXPECT_TRUE(qttest::showsLabel(root(), "ENGLISH"));
    EXPECT_GT(qttest::saveGrab(root(), "paperless-enrol"), 0u);

    auto confirmation = std::dynamic_pointer_cast<veltro::ConfirmationEBillViewController>(
        veltro::Utils::getStoryboardInitialViewController("ConfirmationEBill"));
    ASSERT_TRUE(confirmation);
    confirmation->setSelectedEBillMethod("555-555-0102");
    confirmation->setIsCancelConfirmation(false);
    push(confirmation);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Your bill will come by text."));
    EXPECT_GT(qttest::saveGrab(root(), "paperless-confirmation"), 0u);
}

} // namespace paperless_billing_render_tests
