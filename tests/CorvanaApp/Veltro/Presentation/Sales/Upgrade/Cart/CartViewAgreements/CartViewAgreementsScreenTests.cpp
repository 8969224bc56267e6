#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/UI/IdentifiedViewTapGestureRecognizer.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/TermsAndConditions/LoanAgreementsPresenter.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/DocumentPreviewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Sandbox/Fault.hpp"
#include "VeltroUICommon/Alerts/ErrorMessages.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartSandbox.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsViewManager.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesDeviceAgreementOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

#include <nlohmann/json.hpp>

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
    static constexpr const char* kOptionsPath = "/api/digital/inappupgrade/orders/{cartId}/agreements/options/devices";
    static constexpr const char* kDocumentPath =
        "/api/digital/inappupgrade/orders/{cartId}/agreements/devices/pdf/{commerceItemId}";
    static constexpr const char* kTextsPath =
        "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";
    // The GET answers 500 (`times` times, always when none).
    void refuse(const char* path, std::optional<int> times = std::nullopt) {
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = path;
        fault.status = 500;
        fault.times = times;
        server->addFault(fault);
    }
    // The agreement viewer handed `file`, on screen.
    std::shared_ptr<AgreementsViewController> showViewer(const std::optional<std::filesystem::path>& file) {
        auto viewer = std::dynamic_pointer_cast<AgreementsViewController>(
            platform::Storyboard::named("LoanAgreements")->instantiateInitialViewController());
        if (!viewer) return nullptr;
        viewer->setFilepathURL(file);
        push(viewer);
        loop->runUntilIdle();
        return viewer;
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

// A load that fails (no cart to read the agreements of, or the agreements and
// the page texts both refused) is shown once, nothing is listed, and the list
// closes once the person dismissed it.
TEST_F(CartViewAgreementsScreenTest, AFailedLoadIsShownOnceAndTheListClosesAfterIt) {
    for (const bool noCart : {true, false}) {
        SCOPED_TRACE(noCart ? "no cart" : "both loads refused");
        server->clearFaults();
        forgetCachedAnswers();
        if (noCart) {
            rizirara::ShoppingCartEntity::shared()->clear();
        } else {
            ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
            for (const char* path : {kOptionsPath, kTextsPath}) refuse(path);
        }
        auto list = openList();
        ASSERT_TRUE(list);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_TRUE(rowRecognizers(list).empty());
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
        loop->runUntilIdle();
        EXPECT_FALSE(shownAlert()) << "one error only";
        EXPECT_NE(selectedStack()->topViewController(), list);
    }
}

// A document that cannot be downloaded is shown, the list stays without a
// viewer, and the next tap on the row downloads it again.
TEST_F(CartViewAgreementsScreenTest, AFailedDownloadKeepsTheListAndTheNextTapDownloadsAgain) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    auto list = openList();
    ASSERT_TRUE(list);
    auto recognizers = rowRecognizers(list);
    ASSERT_FALSE(recognizers.empty());
    refuse(kDocumentPath, 1);
    recognizers[0]->fire();
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->topViewController(), list);
    EXPECT_EQ(viewers(), 0);
    recognizers[0]->fire();
    loop->runUntilIdle();
    EXPECT_EQ(documentRequests(), 2u);
    EXPECT_EQ(viewers(), 1);
}

// An answer without agreements of the devices lists nothing, and the OK
// button is there to leave.
TEST_F(CartViewAgreementsScreenTest, NoDeviceAgreementsListNothingButOK) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    sandbox::Fault fault;
    fault.method = "GET";
    fault.path = kOptionsPath;
    fault.status = 200;
    fault.body = R"({"specificContractAgreements":[],"commonContractAgreements":[{"key":"TERMS","required":true}]})";
    server->addFault(fault);
    auto list = openList();
    ASSERT_TRUE(list);
    EXPECT_FALSE(shownAlert());
    EXPECT_TRUE(list->stackView()->arrangedSubviews().empty());
    const auto buttons = viewsOfKind<platform::Button>(list->bottomStackView());
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_TRUE(UIDriver::tapButton(buttons.front()).ok());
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
        auto viewer = showViewer(c.file);
        ASSERT_TRUE(viewer);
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

// The viewer's presenter writes "URL is nil!" to the debug log whenever it
// has no file to show: handed none, or asked before it has a screen (and
// with that no file); a viewer handed its file writes nothing of the kind.
TEST_F(CartViewAgreementsScreenTest, AViewerWithoutAFileToShowSaysSoInTheDebugLog) {
    captureDebugLog();
    const auto file = resources / "logged-salesDeviceAgreement.pdf";
    std::ofstream(file) << "%PDF-1.4\n";
    struct Case {
        const char* name;
        bool withScreen;
        std::optional<std::filesystem::path> file;
        bool logged;
    };
    const Case cases[] = {
        {"no screen", false, std::nullopt, true},
        {"a screen handed no file", true, std::nullopt, true},
        {"a screen handed its file", true, file, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        if (c.withScreen) {
            ASSERT_TRUE(showViewer(c.file));
            if (auto alert = shownAlert()) {
                ASSERT_TRUE(UIDriver::tapAlertAction(alert, "OK").ok());
            }
            selectedStack()->popViewController(false);
            loop->runUntilIdle();
        } else {
            std::make_shared<LoanAgreementsPresenter>()->downloadAgreement();
            loop->runUntilIdle();
        }
        EXPECT_EQ(joinedLog().find("URL is nil!") != std::string::npos, c.logged) << joinedLog();
    }
}

// The list laid out from a cart and its agreements: the payoffs of the lines'
// current devices (PPOIB, exactly so written) under the installment header in
// their order, each named by the line's device under loan; every other
// agreement under the lease header, named by the device bought; a row names
// nothing the cart does not tell, yet opens its own agreement: a payoff whose
// line has no loan details is never named after the phone bought; the OK
// button stands third in the bar, and a second build shows the same once.
TEST_F(CartViewAgreementsScreenTest, PayoffsComeFirstAndEachRowNamesTheDeviceItCovers) {
    using rizirara::testing::CartFixtures;
    auto cart = CartFixtures::cart({"ITEM-A", "ITEM-B", "ITEM-C"});
    cart["packages"][0]["subpackages"][0]["currentSubscriberInfo"] = {
        {"ptn", "3125550101"}, {"loanDetails", {{"deviceRemainingAmount", 120.5}, {"currentDeviceItemId", "ITEM-OLD"}}}};
    auto shared = rizirara::ShoppingCartEntity::shared();
    shared->cartDetailsEntity = std::make_shared<rizirara::CartDetailsEntity>(veltro::Decoder(cart));
    nlohmann::json devices = nlohmann::json::array();
    for (const auto& [item, name] : {std::pair{"ITEM-A", "Testphone 13"}, {"ITEM-B", "Testphone 14"}, {"ITEM-C", "Testphone 15"},
                                     {"ITEM-OLD", "Testphone 11"}}) {
        devices.push_back({{"groupName", name}, {"groupId", std::string("G-") + item}, {"reviewcount", "0"},
                           {"averagerating", "0"}, {"deviceDetails", {{{"skuColorData", {{{"ensembleId", item}}}}}}}});
    }
    const nlohmann::json catalogue = {{"devices", devices}};
    shared->deviceDetailsContent = std::make_shared<rizirara::DevicesContentEntity>(veltro::Decoder(catalogue));
    const auto agreement = [](const std::string& id, const std::string& type) {
        return nlohmann::json{{"uniqueId", id}, {"required", true}, {"contractTermInfo", {{"contractType", {{"type", type}}}}}};
    };
    const nlohmann::json options = {
        {"specificContractAgreements",
         {agreement("S-ITEM-A_PPOIB", "PPOIB"), agreement("S-ITEM-B", "EIP"), agreement("S-ITEM-C_PPOIB", "PPOIB"),
          agreement("S-ITEM-A", "ppoib"), agreement("S-ITEM-X", "LEASE")}},
        {"commonContractAgreements", {{{"key", "TERMS"}, {"required", true}}}}};
    const rizirara::SalesDeviceAgreementOptionsEntity agreements{veltro::Decoder(options)};
    auto content = sandboxCartContent(*this);
    ASSERT_TRUE(content);

    auto list = CartViewAgreementsViewController::makeScene();
    ASSERT_TRUE(list->view());
    auto presenter = list->presenter();
    ASSERT_TRUE(presenter);
    presenter->setViewControllerObject(list);
    CartViewAgreementsViewManager(presenter, content->components.componentProperties).buildUI(agreements);
    CartViewAgreementsViewManager manager(presenter, content->components.componentProperties);
    manager.buildUI(agreements);

    const std::vector<std::string> page{"Current device installment agreements", "Testphone 11", "New device agreements", "Testphone 14",
                                        "Testphone 13"};
    EXPECT_EQ(shownTexts(list->stackView()), page);
    std::vector<std::string> ids;
    for (const auto& recognizer : rowRecognizers(list)) {
        const auto* id = std::static_pointer_cast<IdentifiedViewTapGestureRecognizer>(recognizer)->viewIDAs<std::string>();
        ids.push_back(id ? *id : "?");
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"S-ITEM-A_PPOIB", "S-ITEM-C_PPOIB", "S-ITEM-B", "S-ITEM-A", "S-ITEM-X"}));
    // Each row is followed by its divider: two headers, five rows, five dividers.
    EXPECT_EQ(list->stackView()->arrangedSubviews().size(), 12u);
    ASSERT_TRUE(manager.okButton());
    const auto bar = list->bottomStackView()->arrangedSubviews();
    ASSERT_GE(bar.size(), 3u);
    EXPECT_EQ(bar[2], manager.okButton()->contentView());
    EXPECT_EQ(manager.okButton()->button()->title(platform::ControlState::normal), std::optional<std::string>("OK"));
    EXPECT_EQ(viewsOfKind<platform::Button>(list->bottomStackView()).size(), 1u);
}

} // namespace cart_view_agreements_screen_tests
} // namespace veltro::testing
