#include "tests/CorvanaApp/Veltro/Presentation/Account/Zuva/LeaseScreenTest.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CancelAgreements/ZuvaPendingAgreementCancellationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsViewManager.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TextView.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

#include <algorithm>

namespace zuva_view_agreements_tests {

using json = nlohmann::json;
using platform::UIDriver;
using veltro::ZuvaViewAgreementsViewController;

class ViewAgreementsScreen : public veltro::testing::LeaseScreenTest {
protected:
    void SetUp() override {
        LeaseScreenTest::SetUp();
        writeTexts({{"View.Agreement.Starting.On.Text", "Pending from %@"},
                    {"View.Agreement.Current.Agreement", "Current since %@"},
                    {"View.Agreement.Contract", "View agreement"},
                    {"View.Agreement.Term", "Term"},
                    {"Account.Summary.Months", "months"},
                    {"Accounts.Lease.Ownit", "Own it for"},
                    {"Cancel", "Cancel"}});
    }
    static json withCurrentTerms(json contract) {
        contract["monthlyPayment"] = 35;
        contract["timeRemainingInMonths"] = 14;
        contract["startDate"] = "2025-05-01";
        return contract;
    }
    void open() {
        screen = std::dynamic_pointer_cast<ZuvaViewAgreementsViewController>(
            platform::Storyboard::named(ZuvaViewAgreementsViewController::kStoryboard)->instantiateInitialViewController());
        ASSERT_TRUE(screen);
        screen->presenter()->setContractInteractor(contracts);
        selectedStack()->pushViewController(screen, true);
        loop->runUntilIdle();
    }
    std::vector<std::string> texts() const { return veltro::testing::shownTexts(screen->stackView()); }
    // The document links, in the page's order.
    std::vector<std::shared_ptr<platform::TextView>> links() const {
        std::vector<std::shared_ptr<platform::TextView>> found;
        for (const auto& view : veltro::testing::viewsOfKind<platform::TextView>(screen->stackView())) {
            if (view->text() == "View agreement" || (view->attributedText() &&
                                                     view->attributedText()->string() == "View agreement")) {
                found.push_back(view);
            }
        }
        return found;
    }
    std::vector<std::shared_ptr<platform::Button>> cancelButtons() const {
        std::vector<std::shared_ptr<platform::Button>> found;
        for (const auto& button : veltro::testing::viewsOfKind<platform::Button>(screen->stackView())) {
            if (button->title(platform::ControlState::normal) == "Cancel") found.push_back(button);
        }
        return found;
    }
    std::size_t indexOf(const std::string& text) const {
        const auto all = texts();
        return static_cast<std::size_t>(std::find(all.begin(), all.end(), text) - all.begin());
    }

    std::shared_ptr<ZuvaViewAgreementsViewController> screen;
};

// The pending agreement of a contract comes before its current agreement;
// every contract has its current block, and each link opens its own
// contract's document, one viewer per tap.
TEST_F(ViewAgreementsScreen, ThePendingAgreementComesFirstAndEachLinkOpensItsOwnDocument) {
    auto pending = withAgreement(withCurrentTerms(lease(1, "Testphone 12")));
    pending["canCancelIBPPO"] = true;
    pending["amtFromCustToPurchase"] = 480.5;
    answers->contracts = json::array({pending, withCurrentTerms(lease(2, "Testwatch"))});
    open();
    const auto all = texts();
    const auto pendingAt = std::find_if(all.begin(), all.end(), [](const auto& t) { return t.rfind("Pending from", 0) == 0; });
    ASSERT_NE(pendingAt, all.end());
    EXPECT_LT(pendingAt - all.begin(), static_cast<long>(indexOf("Testphone 12")));
    for (const char* text : {"12 months", "$40.04", "$35.00", "24 months", "14 months", "$480.50"}) {
        EXPECT_NE(indexOf(text), all.size()) << text;
    }
    // The agreement runs 24 months, 14 of them still to come: never "10 months" long.
    EXPECT_EQ(indexOf("10 months"), all.size());
    EXPECT_EQ(std::count(all.begin(), all.end(), "Own it for"), 1) << "only the lease with a purchase price";
    EXPECT_LT(indexOf("Testphone 12"), indexOf("Testwatch"));
    EXPECT_EQ(cancelButtons().size(), 1u);
    EXPECT_EQ(eventsNamed("View Agreements"), 1);

    auto shown = links();
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_TRUE(UIDriver::tap(shown[1]).ok()) << UIDriver::lastResult().reason();
    UIDriver::tap(shown[1]);
    loop->runUntilIdle();
    const auto stack = selectedStack()->viewControllers();
    const auto viewers = std::count_if(stack.begin(), stack.end(), [](const auto& shownScreen) {
        return static_cast<bool>(std::dynamic_pointer_cast<veltro::AgreementsViewController>(shownScreen));
    });
    EXPECT_EQ(viewers, 1);
    auto viewer = std::dynamic_pointer_cast<veltro::AgreementsViewController>(stack.at(2));
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->contractID(), "CT-Testwatch");
}

// Cancel of a pending agreement opens its cancellation; an agreement the
// server does not let go, or whose contract has no number, has no Cancel.
TEST_F(ViewAgreementsScreen, OnlyACancellableAgreementWithANumberHasCancel) {
    auto cancellable = withAgreement(lease(4, "Testpen"));
    cancellable["canCancelIBPPO"] = true;
    auto locked = withAgreement(lease(5, "Testtab"));
    auto unnumbered = withAgreement(lease(std::nullopt, "Testbook"));
    unnumbered["canCancelIBPPO"] = true;
    answers->contracts = json::array({locked, unnumbered, cancellable});
    open();
    auto buttons = cancelButtons();
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_TRUE(UIDriver::tapButton(buttons[0]).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto cancellation = std::dynamic_pointer_cast<veltro::ZuvaPendingAgreementCancellationViewController>(
        selectedStack()->viewControllers().at(2));
    ASSERT_TRUE(cancellation);
    EXPECT_EQ(cancellation->sequenceNumber(), 4);
}

// Agreements other than pending ones show only their current block; a date
// that is not a server date leaves the status line empty.
TEST_F(ViewAgreementsScreen, OnlyAPendingAgreementHasItsBlock) {
    auto odd = withCurrentTerms(lease(3, "Testtab"));
    odd["startDate"] = "05/01/2025";
    answers->contracts = json::array({withAgreement(lease(1, "Testphone 12"), "U"), odd});
    open();
    const auto all = texts();
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const auto& t) { return t.rfind("Pending from", 0) == 0; }));
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& t) { return t.rfind("Current since", 0) == 0; }), 0);
    EXPECT_EQ(links().size(), 2u);
}

// A term or a time remaining the server sends below zero reads as none left,
// never as a negative number of months.
TEST_F(ViewAgreementsScreen, MonthsBelowZeroReadAsNone) {
    auto overdue = withCurrentTerms(lease(1, "Testphone 12"));
    overdue["contractTermInMonths"] = -2;
    overdue["timeRemainingInMonths"] = -1;
    answers->contracts = json::array({overdue});
    open();
    const auto all = texts();
    EXPECT_EQ(std::count(all.begin(), all.end(), "0 months"), 2);
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const auto& t) { return t.find("-") == 0; }));
}

// Coming back from a screen on top loads and lays out the agreements again,
// once; a failed load is an error and the screen leaves.
TEST_F(ViewAgreementsScreen, EveryAppearanceReloadsAndAFailedLoadLeaves) {
    answers->contracts = json::array({withCurrentTerms(lease(1, "Testphone 12"))});
    open();
    const auto rows = screen->stackView()->arrangedSubviews().size();
    ASSERT_TRUE(UIDriver::tap(links().at(0)).ok());
    loop->runUntilIdle();
    selectedStack()->popToViewController(screen, false);
    loop->runUntilIdle();
    EXPECT_EQ(answers->contractLoads, 2);
    EXPECT_EQ(screen->stackView()->arrangedSubviews().size(), rows);
    EXPECT_EQ(eventsNamed("View Agreements"), 2);

    answers->contractsError = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL);
    screen->viewDidAppear(false);
    loop->runUntilIdle();
    dismissAlert();
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
}

// A line of many contracts is laid out a few contracts at a time from the
// turn after its answer: work posted meanwhile (a click) runs before the page
// is complete, and the page ends with every contract once, in order, even when
// it was laid out anew half-way.
TEST_F(ViewAgreementsScreen, ALineOfManyContractsIsLaidOutInSlicesAndOnceWhenLaidOutAgain) {
    constexpr int kContracts = 400;
    answers->contracts = json::array();
    for (int i = 0; i < kContracts; ++i) {
        answers->contracts.push_back(withCurrentTerms(lease(100 + i, "Testphone " + std::to_string(i))));
    }
    open();
    ASSERT_EQ(links().size(), static_cast<std::size_t>(kContracts));
    auto manager = screen->presenter()->zuvaViewAgreementsViewManager();
    ASSERT_TRUE(manager);

    manager->displayCells();
    ASSERT_TRUE(manager->isLayingOut()) << "the contracts wait for later turns";
    std::size_t linksAtClick = 0;
    loop->post([&] {
        // After the first slice: a click, and the page laid out anew before the rest came.
        loop->post([&] { linksAtClick = links().size(); });
        manager->displayCells();
    });
    loop->runUntilIdle();
    EXPECT_LT(linksAtClick, static_cast<std::size_t>(kContracts)) << "the click ran while the page was being laid out";
    EXPECT_GT(linksAtClick, 0u) << "the old rows went as the first new ones came";
    EXPECT_FALSE(manager->isLayingOut());
    ASSERT_EQ(links().size(), static_cast<std::size_t>(kContracts)) << "every contract once";
    EXPECT_LT(indexOf("Testphone 0"), indexOf("Testphone 1"));
    EXPECT_LT(indexOf("Testphone 1"), indexOf("Testphone " + std::to_string(kContracts - 1)));
}

} // namespace zuva_view_agreements_tests
