#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/BillingTabNavigationController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillViewController.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "tests/EndToEnd/AppShellEndToEnd.hpp"

namespace veltro::testing {
namespace paperless_billing_tests {

using nlohmann::json;
using platform::UIDriver;

// The Billing tab of account 100000001 (paper bills) over the Sandbox, its
// owner signed in. The delivery options screen is a stand-in of its
// class: the test reports the line a person picks through its listener.
class PaperlessBillingEndToEnd : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        // The paperless rows need the owner signed in.
        signInUser("owner1");
        if (HasFatalFailure()) return;
        useShippedTexts(VELTRO_SHIPPED_RESOURCES, resources_);
        registerAppScreens();
        window_ = std::make_shared<platform::Window>();
        landing_ = std::dynamic_pointer_cast<BillingLandingViewController>(
            Utils::getStoryboardInitialViewController("BillingLanding"));
        ASSERT_TRUE(landing_);
        stack_ = BillingTabNavigationController::make(landing_);
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
        waitFor([&] { return !landing_->billingLandingPresenter()->displayedSections().empty(); });
    }
    void TearDown() override {
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }
    json ebillChanges() const {
        auto billing = sandbox_->documents().get("100000001", "billing");
        return billing ? billing->value("ebillChanges", json::array()) : json::array();
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<BillingLandingViewController> landing_;
    std::shared_ptr<BillingTabNavigationController> stack_;
};

// Enrolment by text to a line picked among the account's: the change sent is a
// text enrolment to that line's number alone, the account's bill becomes an
// e-bill by text, and the confirmation says so; OK returns to the Billing tab.
TEST_F(PaperlessBillingEndToEnd, EnrolmentByTextToAChosenLineIsSentAndConfirmed) {
    ASSERT_TRUE(UIDriver::tapText(window_, "Go paperless").ok()) << UIDriver::lastResult().reason();
    std::shared_ptr<EBillViewController> paperless;
    waitFor([&] {
        paperless = std::dynamic_pointer_cast<EBillViewController>(stack_->topViewController());
        return paperless && !paperless->tableViewManager()->data().empty();
    });
    ASSERT_TRUE(paperless);
    EXPECT_EQ(paperless->presenter()->selectedValue(), std::optional<std::string>("555-555-0100"))
        << "the primary line until another is chosen";

    ASSERT_TRUE(UIDriver::tapText(window_, "Deliver to").ok()) << UIDriver::lastResult().reason();
    waitFor([&] { return std::dynamic_pointer_cast<EBillOptionsViewController>(stack_->topViewController()) != nullptr; });
    auto options = std::dynamic_pointer_cast<EBillOptionsViewController>(stack_->topViewController());
    ASSERT_TRUE(options);
    EXPECT_EQ(options->currentEnrolledMethod(), std::optional<std::string>("555-555-0100"));
    ASSERT_TRUE(options->presenter()->delegate());
    options->presenter()->delegate()->selectedEBillMethod("555-555-0102");
    stack_->popViewController(false);
    waitFor([&] { return stack_->topViewController() == paperless && UIDriver::findText(window_, "555-555-0102"); });

    ASSERT_TRUE(UIDriver::tapText(window_, "Save").ok()) << UIDriver::lastResult().reason();
    std::shared_ptr<ConfirmationEBillViewController> confirmation;
    waitFor([&] {
        confirmation = std::dynamic_pointer_cast<ConfirmationEBillViewController>(stack_->topViewController());
        return confirmation != nullptr;
    });
    EXPECT_EQ(ebillChanges(), json::array({{{"billFormatType", "CONSUMER"},
                                            {"enrolledInEBill", true},
                                            {"enrolledInEMail", false},
                                            {"enrolledInText", true},
                                            {"phoneNumber", "5555550102"},
                                            {"billLanguage", "ENGLISH"}}}));
    const auto settings = sandbox_->documents().get("100000001", "billing")->at("ebill");
    EXPECT_EQ(settings.at("billDeliveryType"), "eBill");
    EXPECT_EQ(settings.at("eBillOptions"), (json{{"eBillDeliveryMethod", "SMS"}, {"phoneNumber", "5555550102"}}));
    EXPECT_EQ(confirmation->selectedEBillMethod(), std::optional<std::string>("555-555-0102"));
    EXPECT_TRUE(UIDriver::findText(window_, "Your bill will come by text."));

    ASSERT_TRUE(UIDriver::tapText(window_, "OK").ok()) << UIDriver::lastResult().reason();
    waitFor([&] { return stack_->viewControllers().size() == 1u; });
    EXPECT_EQ(stack_->topViewController(), landing_);
}

} // namespace paperless_billing_tests
} // namespace veltro::testing
