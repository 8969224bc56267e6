#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesWebviewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsViewController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesDeviceAgreementOptionsEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryTest.hpp"

namespace veltro::testing {
namespace {

using OrderSummaryAgreements = OrderSummaryTest;

// The financed device's one agreement opens its document at once; the line's
// own phone goes on in no installments, so the cart has no PPOIB agreement
// and that link does nothing.
TEST_F(OrderSummaryAgreements, TheDeviceAgreementLinkOpensTheOneDocumentAndTheInstallmentPurchaseLinkNothing) {
    auto screen = openSummary();
    auto presenter = presenterOf(screen);
    ASSERT_TRUE(presenter && presenter->deviceAgreementOptions());
    ASSERT_EQ(presenter->deviceAgreementOptions()->specificContractAgreements.size(), 1u);
    presenter->showIBPPOPDF();
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
    presenter->showLeasePDF();
    loop->runUntilIdle();
    // The viewer, pushed right above the summary (it shows the document in its preview).
    const auto stack = selectedStack()->viewControllers();
    auto at = std::find(stack.begin(), stack.end(), screen);
    ASSERT_NE(at, stack.end());
    ASSERT_NE(at + 1, stack.end());
    auto viewer = std::dynamic_pointer_cast<AgreementsViewController>(*(at + 1));
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->navTitle(), getLocalizedString("Sales.View.Agreements.Title"));
    ASSERT_TRUE(viewer->filepathURL());
    EXPECT_TRUE(std::filesystem::exists(*viewer->filepathURL()));
}

// One purchase-option agreement beside two lease agreements: the lease link,
// having two, opens the cart's list of agreements and reports that page; the
// purchase-option link asks for its one document instead.
TEST_F(OrderSummaryAgreements, TwoAgreementsOfAKindOpenTheListAndOneItsDocument) {
    auto screen = openSummary();
    auto presenter = presenterOf(screen);
    ASSERT_TRUE(presenter && presenter->deviceAgreementOptions());
    const auto loaded = presenter->deviceAgreementOptions()->specificContractAgreements;
    ASSERT_EQ(loaded.size(), 1u);
    const auto agreement = [](const std::string& id, const std::string& kind) {
        return nlohmann::json{{"uniqueId", id}, {"required", true}, {"contractTermInfo", {{"contractType", {{"type", kind}}}}}};
    };
    const nlohmann::json three{
        {"specificContractAgreements",
         {agreement(loaded.front().uniqueId, "LEASE"), agreement("S-OTHER", "LEASE"),
          agreement(loaded.front().uniqueId + "_PPOIB", "PPOIB")}}};
    const auto cartHoldsThree = [&] {
        presenter->setDeviceAgreementOptions(
            std::make_shared<rizirara::SalesDeviceAgreementOptionsEntity>(veltro::Decoder(three)));
    };
    cartHoldsThree();
    presenter->showLeasePDF();
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<CartViewAgreementsViewController>(topScreen()));
    EXPECT_TRUE(pageViewed("Upgrade - View Agreements"));

    selectedStack()->popToViewController(screen, false);
    loop->runUntilIdle();
    ASSERT_EQ(topScreen(), screen);
    cartHoldsThree();  // the summary shown again has loaded the sandbox's own agreements
    const std::string ppoib = loaded.front().uniqueId + "_PPOIB";
    ASSERT_EQ(sent("GET", ppoib), 0u);
    presenter->showIBPPOPDF();
    loop->runUntilIdle();
    EXPECT_EQ(sent("GET", ppoib), 1u) << "the one document is asked for";
    EXPECT_FALSE(std::dynamic_pointer_cast<CartViewAgreementsViewController>(topScreen()));
}

// A document that cannot be had is told, and the summary stays for the order
// once the error is dismissed: nothing is pushed over it.
TEST_F(OrderSummaryAgreements, AFailedDocumentIsToldAndTheSummaryStays) {
    auto screen = openSummary();
    auto presenter = presenterOf(screen);
    ASSERT_TRUE(presenter && presenter->deviceAgreementOptions());
    fault("GET", std::string(kOrderRoute) + "agreements/devices/pdf/{commerceItemId}", 500);
    presenter->showLeasePDF();
    loop->runUntilIdle();
    EXPECT_EQ(sent("GET", "/agreements/devices/pdf/"), 1u);
    auto alert = shownAlert();
    ASSERT_TRUE(alert) << "the failure is told";
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok())
        << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen) << "the summary stays";
    EXPECT_FALSE(shownAlert());
}

TEST_F(OrderSummaryAgreements, TheTermsOpenAsAPageThatNeedsNoSignIn) {
    auto screen = openSummary();
    auto presenter = presenterOf(screen);
    ASSERT_TRUE(presenter);
    presenter->showTermsAndConditions();
    loop->runUntilIdle();
    auto page = std::dynamic_pointer_cast<SalesWebviewController>(topScreen());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isAuthenticatedPage());
    EXPECT_FALSE(page->isLoginMenuAllowed());
    EXPECT_EQ(page->pageTitle(), getLocalizedString("Sales.T&C.Title"));
    EXPECT_TRUE(page->url());
    EXPECT_TRUE(pageViewed("Upgrade - Wireless Terms and Conditions"));
}

} // namespace
} // namespace veltro::testing
