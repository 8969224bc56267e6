#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesWebviewController.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesDeviceAgreementOptionsEntity.hpp"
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
