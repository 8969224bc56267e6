/*
 * Shows the whole tab bar with Billing selected and checks that the call to action, the bill and
 * the account's rows reach the window. The fixture reads the Sandbox's JSON documents and scripts
 * them as the carrier's answers. This has to happen before the tab bar becomes the root's screen,
 * so that its requests find them.
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Sandbox/SandboxOptions.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace billing_landing_render_tests {

using nlohmann::json;

// The path is relative to the Sandbox's default fixtures folder. A missing or malformed document
// throws here, before anything is scripted.
json readBillingFixture(const std::filesystem::path& relative) {
    std::ifstream in(sandbox::SandboxOptions::defaultFixturesDir() / relative);
    return json::parse(in);
}

// The application's tab bar with the Billing tab selected, the carrier's
// answers taken from the Sandbox's own account 100000001 (its bill, stored
// methods, paperless state, Billing call to action and rows). The grab is
// left in the build folder for a person to look at.
class BillingLandingRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    void answerFromSandbox() {
        const auto billing = readBillingFixture("gateway/accounts/100000001/billing.json");
        const auto ctas = readBillingFixture("gateway/accounts/100000001/cta.json");
        const auto rows = readBillingFixture("content/en/etc/appcontent.actions.veltro.json");
        using rizirara::testing::Answer;
        // Written by hand, not read from a document. Its accountId has to stay 100000001 to agree
        // with the account in the URLs below.
        fake->script(gateway("/api/digital/usr/users"),
                     Answer::respond(200, R"([{"id":"u1","username":"owner1","deviceInHandMDN":"5555550100",)"
                                          R"("accountSecurityContexts":[{"accountId":"100000001","role":"ACCOUNT_OWNER"}]}])"));
        fake->script(gateway("/api/digital/accounts/100000001/financial-status"),
                     Answer::respond(200, billing.at("financialStatus").dump()));
        fake->script(gateway("/api/digital/pay/accounts/100000001/future-payments"),
                     Answer::respond(200, billing.at("futurePayments").dump()));
        // Only the stored methods are wrapped into a new object; the other billing parts are sent
        // just as the document holds them.
        fake->script(gateway("/api/digital/pay/v1/accounts/100000001/payment-methods?isCheckAutoPayDiscount=true"),
                     Answer::respond(200, json{{"paymentMethods", billing.at("paymentMethods")}}.dump()));
        fake->script(gateway("/api/digital/accounts/100000001/v2/e-bill"), Answer::respond(200, billing.at("ebill").dump()));
        // Matched by prefix, so whatever follows in the URL gets the same answer. Only the Billing
        // entry of the document's tabs is sent, even if another tab asks.
        fake->scriptPrefix(gateway("/api/digital/v1/cta/"), Answer::respond(200, ctas.at("tabs").at("Billing").dump()));
        fake->scriptPrefix(actionListURLPrefix(), Answer::respond(200, rows.dump()));
    }
};

TEST_F(BillingLandingRenderTest, TheBillingTabShowsTheCallToActionTheBillAndTheAccountsRows) {
    answerFromSandbox();
    auto shell = std::make_shared<veltro::TabViewController>();
    // Qualified to reach the root view controller held by ScreenTest; root() in the checks below
    // is the window's widget.
    ScreenTest::root->switchToViewController(shell);
    // The inherited field has to point at this tab bar, so that fixture helpers that use it work
    // on the one now shown.
    tabs = shell;
    draw();
    shell->setBillingTabIndex();
    draw();
    auto stack = std::dynamic_pointer_cast<platform::NavigationController>(
        shell->viewControllers().at(veltro::TabViewController::INDEX_BILLING));
    ASSERT_TRUE(stack);
    // The landing page is the bottom screen of the Billing tab's stack, hence front().
    auto landing = std::dynamic_pointer_cast<veltro::BillingLandingViewController>(stack->viewControllers().front());
    ASSERT_TRUE(landing);
    auto presenter = landing->billingLandingPresenter();
    ASSERT_TRUE(presenter);
    // Without sections the label checks below would fail with less to go on, so the test stops
    // here first.
    ASSERT_FALSE(presenter->displayedSections().empty());
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Your bill is ready"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Set up automatic payment"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Payment activity"));
    EXPECT_GT(qttest::saveGrab(root(), "billing-landing"), 0u);
    // Checked last, after the tab bar's first tab and Billing have both been drawn, so growth
    // caused by either one shows.
    EXPECT_EQ(root()->height(), 760) << "no screen shown on the way makes the window taller";
}

} // namespace billing_landing_render_tests
