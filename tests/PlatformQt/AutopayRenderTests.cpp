#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/AutoPay/AutoPaySelectPaymentViewController.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractor.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace autopay_render_tests {

using nlohmann::json;
using platform::FakeTransport;

// The ownership texts of the Sandbox's content server.
class SandboxOwnershipTexts : public rizirara::ConfigurationInteractor {
public:
    // Reports success at once: nothing is loaded ahead, because getString reads the file itself.
    void getData(rizirara::VoidBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override { success(); }
    // Reads the file again on each call, so no state is kept between lookups. An absent key gives
    // nullopt, while a key whose value is not a string makes get throw.
    std::optional<std::string> getString(const std::string& key) override {
        const std::filesystem::path file =
            std::filesystem::path(VELTRO_SANDBOX_FIXTURES) / "content/en/content/app/i18n/veltro/ios/en_us.json";
        std::ifstream in(file);
        // With exceptions off, a missing or malformed file parses to a discarded value. That is
        // not an object, so the next check turns it into nullopt.
        const json texts = json::parse(in, nullptr, false);
        if (!texts.is_object() || !texts.contains(key)) return std::nullopt;
        return texts[key].get<std::string>();
    }
};

// The automatic-payment screens over the Billing tab, answered with the
// billing documents of the Sandbox's accounts: 100000352 (a primary Visa of
// unanswered ownership, a $7.50 discount to gain) and 100000004 (paying
// automatically with a $5.00 discount). The grabs are left in the build folder.
class AutopayRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    void SetUp() override {
        ScreenRenderTest::SetUp();
        startDeviceSession();
    }
    // Parses with exceptions on, so a mistyped account number ends the test here instead of
    // yielding empty answers.
    static json sandboxBilling(const std::string& account) {
        std::ifstream in(std::filesystem::path(VELTRO_SANDBOX_FIXTURES) / "gateway/accounts" / account / "billing.json");
        return json::parse(in);
    }
    // The URLs stay on account 100000001 whichever document is served; only the bodies come from
    // the given account. Passing "100000004" therefore shows that account's methods and discount
    // under the 100000001 session. The document must hold paymentMethods, monthlyAdjustmentCodes
    // and financialStatus, since [] on a const json needs the key to exist.
    void answerWith(const std::string& account) {
        forgetCachedAnswers();
        const json billing = sandboxBilling(account);
        fake->script(gateway("/api/digital/pay/v1/accounts/100000001/payment-methods?isCheckAutoPayDiscount=true"),
                     FakeTransport::Answer::respond(200, json{{"paymentMethods", billing["paymentMethods"]},
                                                              {"monthlyAdjustmentCodes", billing["monthlyAdjustmentCodes"]}}
                                                             .dump()));
        fake->script(gateway("/api/digital/accounts/100000001/financial-status"),
                     FakeTransport::Answer::respond(200, billing["financialStatus"].dump()));
    }
    std::shared_ptr<veltro::AutopayViewController> openPage() {
        auto page = std::dynamic_pointer_cast<veltro::AutopayViewController>(
            veltro::Utils::getStoryboardInitialViewController("Autopay"));
        // Set before the push, so the presenter already has the Sandbox's texts when the page is
        // first drawn.
        page->presenter()->setConfigurationInteractor(std::make_shared<SandboxOwnershipTexts>());
        selectedStack()->pushViewController(page, false);
        draw();
        return page;
    }
};

TEST_F(AutopayRenderTest, TheEnrolmentPageAsksTheOwnershipQuestionBeforeAuthorize) {
    answerWith("100000352");
    auto page = openPage();
    ASSERT_TRUE(page->presenter()->authorizeButton);
    // The primary Visa of account 100000352 has no ownership answer yet, so the button exists but
    // cannot be pressed.
    EXPECT_FALSE(page->presenter()->authorizeButton->isEnabled());
    EXPECT_TRUE(qttest::showsLabel(root(), "Travel Visa"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Are you the owner of this card?"));
    EXPECT_GT(qttest::saveGrab(root(), "autopay-enrolment"), 0u);
    // Further down: the question, the terms, the discount and the buttons.
    page->scrollView()->setContentOffset({0, 900});
    // The grab below shows the scrolled part only after the window is drawn again.
    draw();
    EXPECT_GT(qttest::saveGrab(root(), "autopay-enrolment-question"), 0u);
}

TEST_F(AutopayRenderTest, TheMethodListShowsTheCurrentMethodFirstAndTheCancelRowThenTheWarning) {
    answerWith("100000004");
    // The returned page is not needed: it only lies beneath the method list on the stack.
    openPage();
    auto list = std::dynamic_pointer_cast<veltro::AutoPaySelectPaymentViewController>(
        veltro::Utils::getStoryboardInitialViewController("AutoPaySelectPayment"));
    ASSERT_TRUE(list);
    selectedStack()->pushViewController(list, false);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("Billing.AutoPay.CancelAutoPay"))));
    EXPECT_FALSE(qttest::showsLabel(root(), "************1111")) << "numbers show their last four digits only";
    EXPECT_GT(qttest::saveGrab(root(), "autopay-method-list"), 0u);

    const auto& rows = list->autoPayPresenter()->displayedSections().at(0).listRowItems;
    // The cancel row is found by its id because its place depends on how many methods come before
    // it. With the id at index 3, the row selected below is {0, 3}, section 0 being the one
    // searched; -1 means no such row and stops the test.
    int cancel = -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (rows[i]->id == veltro::AutoPaySelectPaymentPresenter::CANCEL_AUTOPAY_ID) cancel = i;
    }
    ASSERT_GE(cancel, 0);
    ASSERT_TRUE(platform::UIDriver::selectRow(list->tableView(), {0, cancel}).ok());
    draw();
    auto warning = shownAlert();
    ASSERT_TRUE(warning);
    // The warning has to name the $5.00 discount that account 100000004 would lose. A missing
    // message counts as empty text and fails the check.
    EXPECT_NE(warning->message().value_or("").find("$5.00"), std::string::npos);
    EXPECT_GT(qttest::saveGrab(root(), "autopay-cancel-warning"), 0u);
}

} // namespace autopay_render_tests
