#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/UI/IdentifiedViewTapGestureRecognizer.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsViewController.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/DocumentPreviewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroUICommon/Alerts/ErrorMessages.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

namespace veltro::testing {
namespace cart_view_agreements_screen_tests {

using platform::UIDriver;

// owner1's cart with a financed and a full-price upgrade (see the catalogue).
class CartViewAgreementsScreenTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        signInUser("owner1");
    }

    std::shared_ptr<CartViewAgreementsViewController> openList() {
        auto list = std::dynamic_pointer_cast<CartViewAgreementsViewController>(
            platform::Storyboard::named("CartViewAgreements")->instantiateInitialViewController());
        if (!list) return nullptr;
        push(list);
        loop->runUntilIdle();
        return list;
    }
    std::vector<std::shared_ptr<platform::GestureRecognizer>> rowRecognizers(
        const std::shared_ptr<CartViewAgreementsViewController>& list) {
        std::vector<std::shared_ptr<platform::GestureRecognizer>> found;
        for (const auto& view : list->stackView()->arrangedSubviews()) {
            for (const auto& recognizer : view->gestureRecognizers()) {
                if (std::dynamic_pointer_cast<IdentifiedViewTapGestureRecognizer>(recognizer)) found.push_back(recognizer);
            }
        }
        return found;
    }
    std::size_t documentRequests() const {
        std::size_t count = 0;
        for (const auto& request : transport->requests()) {
            count += request.url.find("/agreements/devices/pdf/") != std::string::npos;
        }
        return count;
    }
    int viewers() const {
        int count = 0;
        for (const auto& screen : selectedStack()->viewControllers()) {
            count += std::dynamic_pointer_cast<AgreementsViewController>(screen) != nullptr;
        }
        return count;
    }
};

// Two clicks on a row that reach it before its download has begun (the
// loading screen is not over it yet) ask for the document once and open one
// viewer; the next tap, once that download answered, downloads again.
TEST_F(CartViewAgreementsScreenTest, ClicksOnARowTogetherDownloadItsDocumentOnce) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    auto list = openList();
    ASSERT_TRUE(list);
    auto recognizers = rowRecognizers(list);
    ASSERT_EQ(recognizers.size(), 2u);
    recognizers[0]->fire();
    recognizers[0]->fire();
    loop->runUntilIdle();
    EXPECT_EQ(documentRequests(), 1u);
    EXPECT_EQ(viewers(), 1);
    ASSERT_TRUE(UIDriver::goBack(selectedStack()).ok());
    loop->runUntilIdle();
    ASSERT_EQ(selectedStack()->topViewController(), list);
    recognizers[0]->fire();
    loop->runUntilIdle();
    EXPECT_EQ(documentRequests(), 2u);
    EXPECT_EQ(viewers(), 1);
}

// A load that fails (no cart to read the agreements of) is shown, and the
// list closes once the person dismissed it.
TEST_F(CartViewAgreementsScreenTest, AFailedLoadIsShownAndTheListClosesAfterIt) {
    rizirara::ShoppingCartEntity::shared()->clear();
    auto list = openList();
    ASSERT_TRUE(list);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(rowRecognizers(list).empty());
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
    loop->runUntilIdle();
    EXPECT_NE(selectedStack()->topViewController(), list);
}

// The viewer handed no file, or a file that is gone, says so in its error
// alert and stays: never an empty screen.
TEST_F(CartViewAgreementsScreenTest, AViewerWithoutItsFileShowsTheErrorAlert) {
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> file;
    };
    const Case cases[] = {
        {"no file handed over", std::nullopt},
        {"the file is gone", std::filesystem::temp_directory_path() / "gone-salesDeviceAgreement.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto viewer = std::dynamic_pointer_cast<AgreementsViewController>(
            platform::Storyboard::named("LoanAgreements")->instantiateInitialViewController());
        ASSERT_TRUE(viewer);
        viewer->setFilepathURL(c.file);
        push(viewer);
        loop->runUntilIdle();
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), veltroui::ErrorMessages::getErrorMessage(ErrorConstants::error_EXTERNAL));
        EXPECT_EQ(selectedStack()->topViewController(), viewer);
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, "OK").ok());
        loop->runUntilIdle();
        EXPECT_EQ(selectedStack()->topViewController(), viewer) << "closing the alert does not navigate";
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

} // namespace cart_view_agreements_screen_tests
} // namespace veltro::testing
