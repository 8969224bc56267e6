/*
 * Puts the account landing page in a window with contracts written as JSON, and checks its labels,
 * its carousel pages and the saved grabs. SetUp fills the resources folder first, because the
 * tiles find their images by name. page() then shows the storyboard's screen, decodes the JSON
 * into entities, runs the view model builder on them and hands the rows straight to the screen.
 * carouselOf() reaches into the finished screen for tests that count pages or scroll.
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ContractCarousel.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace contract_tiles_render_tests {

using nlohmann::json;

// The account landing page in the window with the contract tiles its builder
// makes; the grabs are left in the build folder for a person to look at.
class ContractTilesRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    // The application's images, as the tiles show them.
    void SetUp() override {
        ScreenRenderTest::SetUp();
        // The bundled folder is looked up while the variable is unset, and the variable points at
        // the test's folder only afterwards. In the other order the lookup could name the copy's
        // own target as its source.
        unsetenv("VELTRO_RESOURCES");
        const auto bundled = platform::AppContainer::resourcesDirectory() / "Images";
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        // A folder is copied with its files only when asked to recurse.
        std::filesystem::copy(bundled, resources / "Images",
                              std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::recursive);
        // A fatal failure in SetUp keeps the test body from running, so missing images stop the
        // test here and don't merely leave blanks in a grab.
        ASSERT_TRUE(platform::Image::namedIfPresent("tooltip-yellow")) << "the tiles' images are at hand";
    }
    std::shared_ptr<veltro::AccountLandingViewController> page(
        const json& contractList, const std::shared_ptr<rizirara::UpgradeEligibilityEntity>& upgrade = nullptr) {
        auto screen = std::dynamic_pointer_cast<veltro::AccountLandingViewController>(
            platform::Storyboard::named("AccountLanding")->instantiateInitialViewController());
        EXPECT_TRUE(screen);
        // The screen is on show before it gets its rows; the second draw() below brings those rows
        // into the widgets.
        push(screen);
        draw();
        auto presenter = screen->presenter();
        presenter->hideRefreshView();
        const json row = {{"id", "lines"}, {"title", "Lines and devices"}, {"actionType", "internal"},
                          {"actionUri", "/account/lines"}};
        // The braces around row make an array of one: nlohmann reads a braced list as an object
        // only when each element is a pair that starts with a string.
        const json manage = {{"title", "Manage"}, {"items", {row}}};
        const std::vector<rizirara::ActionListEntity::Tab::Section> server = {
            rizirara::ActionListEntity::Tab::Section(veltro::Decoder(manage))};
        // An empty contractList still gives an entity, one with an empty list, so the builder gets
        // a null pointer for the upgrade at most, not for the contracts.
        const json entity = {{"contracts", contractList}};
        const auto contracts = std::make_shared<rizirara::SubscriptionContractEntity>(veltro::Decoder(entity));
        screen->displayActionListRow(veltro::AccountLandingViewModelBuilder(presenter).build(
            server, contracts, upgrade, veltro::AccountRoleType::account_owner, nullptr, std::nullopt));
        draw();
        return screen;
    }
    // Gives null both for an empty container and for a first subview of another kind, so callers
    // assert on the result before using it.
    static std::shared_ptr<veltro::ContractCarousel> carouselOf(const veltro::AccountLandingViewController& screen) {
        const auto& area = screen.contractCarouselContainer()->subviews();
        return area.empty() ? nullptr : std::dynamic_pointer_cast<veltro::ContractCarousel>(area.front());
    }
};

TEST_F(ContractTilesRenderTest, ALeaseWithAPendingAgreementShowsTwoPages) {
    // The figures agree with each other: 10 months gone and 14 left make the term of 24, and 11
    // installments of 40.04 plus a last one of 40.06 make the loan of 480.50. This one contract
    // fills two pages, the lease and its agreement of status "P".
    const json lease = {{"contractType", "LEASE"}, {"zuvaLeaseInd", true}, {"monthlyPayment", 35},
                        {"contractTermInMonths", 24}, {"durationInMonths", 10}, {"timeRemainingInMonths", 14}, {"purchaseOptionPrice", 480.5},
                        {"amtFromCustToPurchase", 480.5}, {"leaseSequenceNumber", 1}, {"canCancelIBPPO", true},
                        {"ppoContractDetails",
                         {{"term", 12}, {"loanAmount", 480.5}, {"installmentAmount", 40.04},
                          {"lastInstallmentAmount", 40.06}, {"firstInstallmentDueDate", "2026-02-01"},
                          {"lastInstallmentDueDate", "2027-01-01"}, {"status", "P"}}}};
    auto screen = page(json::array({lease}));
    ASSERT_TRUE(screen);
    auto carousel = carouselOf(*screen);
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->pageControl()->numberOfPages(), 2);
    EXPECT_TRUE(qttest::showsLabel(root(), "Zuva lease"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Lines and devices"));
    EXPECT_GT(qttest::saveGrab(root(), "account-landing-lease-tile"), 0u);

    // One frame width along x is one page, so this brings the second page into view; the first was
    // grabbed before it moved.
    ASSERT_TRUE(platform::UIDriver::scroll(carousel->scrollView(), {carousel->scrollView()->frame().width, 0}));
    draw();
    EXPECT_GT(qttest::saveGrab(root(), "account-landing-pending-agreement-tile"), 0u);
}

TEST_F(ContractTilesRenderTest, ALineWithoutContractsShowsTheUpgradeTile) {
    const json eligibility = {{"leaseEligibleDate", "2025-07-01"}};
    // json::array() is an empty list, whereas an empty pair of braces would make a JSON null.
    auto screen = page(json::array(), std::make_shared<rizirara::UpgradeEligibilityEntity>(veltro::Decoder(eligibility)));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(qttest::showsLabel(root(), "Eligible to upgrade"));
    EXPECT_GT(qttest::saveGrab(root(), "account-landing-upgrade-tile"), 0u);
}

} // namespace contract_tiles_render_tests
