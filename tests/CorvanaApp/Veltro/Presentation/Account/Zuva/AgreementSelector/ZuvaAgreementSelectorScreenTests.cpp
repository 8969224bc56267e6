#include "tests/CorvanaApp/Veltro/Presentation/Account/Zuva/LeaseScreenTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/Zuva/AgreementSelector/ZuvaAgreementSelectorPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/AgreementSelector/ZuvaAgreementSelectorViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CustomViews/ContractPaymentOptionsView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"

namespace zuva_agreement_selector_tests {

using json = nlohmann::json;
using platform::UIDriver;
using veltro::ContractPaymentOptionsView;
using veltro::ZuvaAgreementSelectorViewController;
using Options = veltro::ZuvaAgreementSelectorViewBuilder::PaymentOptions;

class AgreementSelectorScreen : public veltro::testing::LeaseScreenTest {
protected:
    void SetUp() override {
        LeaseScreenTest::SetUp();
        writeTexts({{"Purchase.Options.FullPrice.Title", "Pay the full price"},
                    {"Purchase.Options.Monthly.Installment.Title", "Pay in %@ installments"},
                    {"Purchase.Options.Monthly.Installment.amount.Title", "%@/mo"},
                    {"Cancel", "Cancel"},
                    {"Next", "Next"}});
        veltro::ConfigManager::setConfigurationDict(json::object());
    }
    void TearDown() override {
        veltro::ConfigManager::setConfigurationDict(json::object());
        LeaseScreenTest::TearDown();
    }
    // A lease that can sign an installment agreement of 24 months at 41.67.
    static json signable(std::optional<int> sequenceNumber, const std::string& itemName) {
        auto contract = lease(sequenceNumber, itemName);
        contract["canSignIBPPO"] = true;
        contract["amtFromCustToPurchase"] = 1234.5;
        contract["ppoContractDetails"] = {{"term", 24},
                                          {"loanAmount", 1000},
                                          {"installmentAmount", 41.67},
                                          {"lastInstallmentAmount", 41.67},
                                          {"firstInstallmentDueDate", "2026-04-01"},
                                          {"lastInstallmentDueDate", "2028-03-01"}};
        return contract;
    }
    static json loan(int sequenceNumber, const std::string& itemName) {
        return {{"contractType", "LOAN"}, {"loanSequenceNumber", sequenceNumber}, {"canPayoffLoan", true},
                {"payOffAmount", 99}, {"itemName", itemName},
                {"contractTermInMonths", 24}, {"durationInMonths", 20}};
    }

    void open() {
        screen = std::dynamic_pointer_cast<ZuvaAgreementSelectorViewController>(
            platform::Storyboard::named(ZuvaAgreementSelectorViewController::kStoryboard)->instantiateInitialViewController());
        ASSERT_TRUE(screen);
        screen->presenter()->setContractInteractor(contracts);
        selectedStack()->pushViewController(screen, true);
        loop->runUntilIdle();
    }
    std::vector<std::shared_ptr<veltroui::ExpandableView>> sections() const {
        std::vector<std::shared_ptr<veltroui::ExpandableView>> found;
        for (const auto& view : screen->stackView()->arrangedSubviews()) {
            if (auto section = std::dynamic_pointer_cast<veltroui::ExpandableView>(view)) found.push_back(section);
        }
        return found;
    }
    static std::vector<std::shared_ptr<ContractPaymentOptionsView>> tiles(const veltroui::ExpandableView& section) {
        std::vector<std::shared_ptr<ContractPaymentOptionsView>> found;
        for (const auto& view : section.bodyStackView()->arrangedSubviews()) {
            if (auto tile = std::dynamic_pointer_cast<ContractPaymentOptionsView>(view)) found.push_back(tile);
        }
        return found;
    }
    std::shared_ptr<platform::Button> next() const { return screen->presenter()->nextButton; }
    void tapTile(const std::shared_ptr<veltroui::ExpandableView>& section, std::size_t index) {
        if (!section->isExpanded()) section->toggle();
        ASSERT_TRUE(UIDriver::tap(tiles(*section).at(index)).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    template <typename Screen>
    std::shared_ptr<Screen> shownOnTop() const {
        return std::dynamic_pointer_cast<Screen>(topScreen());
    }

    std::shared_ptr<ZuvaAgreementSelectorViewController> screen;
};

// Two contracts: two closed sections, the lease with both tiles and the loan
// with its full price; one tile carries the check mark across sections, and
// Next opens the installment agreement for the chosen lease, once, also on a
// double tap, reporting the device it was chosen for.
TEST_F(AgreementSelectorScreen, TheChosenTileOfAnySectionLeadsToItsContractsNextScreen) {
    answers->contracts = json::array({signable(1, "Testphone 12"), loan(2, "Testwatch")});
    open();
    auto shown = sections();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[0]->isExpanded());
    EXPECT_FALSE(shown[1]->isExpanded());
    ASSERT_EQ(tiles(*shown[0]).size(), 2u);
    ASSERT_EQ(tiles(*shown[1]).size(), 1u);
    EXPECT_EQ(tiles(*shown[0])[0]->amountLabel()->text(), "$1,234.50");
    EXPECT_EQ(tiles(*shown[0])[1]->titleLabel()->text(), "Pay in 24 installments");
    EXPECT_EQ(tiles(*shown[0])[1]->amountLabel()->text(), "$41.67/mo");
    EXPECT_EQ(tiles(*shown[1])[0]->amountLabel()->text(), "$99.00") << "the payoff amount without a purchase price";
    EXPECT_EQ(eventsNamed("Select Agreement"), 1);
    ASSERT_TRUE(next());
    EXPECT_FALSE(next()->isEnabled());

    tapTile(shown[1], 0);
    tapTile(shown[0], 1);
    EXPECT_TRUE(tiles(*shown[1])[0]->checkmark()->isHidden());
    EXPECT_FALSE(tiles(*shown[0])[1]->checkmark()->isHidden());
    EXPECT_EQ(screen->presenter()->sequenceNumber(), 1);
    EXPECT_EQ(screen->presenter()->selectedOption(), Options::financing);
    ASSERT_TRUE(next()->isEnabled());

    ASSERT_TRUE(UIDriver::tapButton(next()).ok());
    UIDriver::tapButton(next());
    loop->runUntilIdle();
    auto agreement = shownOnTop<veltro::ZuvaInstallmentAgreementViewController>();
    ASSERT_TRUE(agreement);
    EXPECT_EQ(agreement->sequenceNumber(), 1);
    EXPECT_EQ(selectedStack()->viewControllers().size(), 3u) << "one screen pushed, the selector kept";
    EXPECT_GE(eventsNamed("Agreement Selected for Testphone 12 "), 1);
}

// Back from the next screen the contracts load again and Next waits for a new choice.
TEST_F(AgreementSelectorScreen, BackFromTheNextScreenNextWaitsForANewChoice) {
    answers->contracts = json::array({signable(1, "Testphone 12"), loan(2, "Testwatch")});
    open();
    tapTile(sections()[1], 0);
    ASSERT_TRUE(UIDriver::tapButton(next()).ok());
    loop->runUntilIdle();
    ASSERT_NE(topScreen(), screen);
    const int loads = answers->contractLoads;
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    EXPECT_EQ(answers->contractLoads, loads + 1);
    EXPECT_EQ(sections().size(), 2u);
    ASSERT_TRUE(next());
    EXPECT_FALSE(next()->isEnabled());
    EXPECT_EQ(screen->buttonContainer()->arrangedSubviews().size(), 1u) << "one footer";
}

// Back on the selector after the lease was paid off, the line's loan alone is
// left: the selector shows it in its section instead of going on into its payoff.
TEST_F(AgreementSelectorScreen, BackAfterAPayoffTheSelectorShowsWhatIsLeft) {
    veltro::ConfigManager::setConfigurationDict({{"use_zuva_buy_in_full", "true"}});
    answers->contracts = json::array({signable(1, "Testphone 12"), loan(2, "Testwatch")});
    open();
    tapTile(sections()[0], 0);
    ASSERT_TRUE(UIDriver::tapButton(next()).ok());
    loop->runUntilIdle();
    ASSERT_TRUE(shownOnTop<veltro::ZuvaBuyoutViewController>());

    answers->contracts = json::array({loan(2, "Testwatch")});
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen) << "the selector stays";
    auto shown = sections();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0]->isExpanded());
    ASSERT_EQ(tiles(*shown[0]).size(), 1u);
    EXPECT_EQ(tiles(*shown[0])[0]->amountLabel()->text(), "$99.00");
    ASSERT_TRUE(next());
    EXPECT_FALSE(next()->isEnabled());
}

// A single contract that can also be signed as installments is a choice to
// offer: the selector shows its one section, opened, with both tiles.
TEST_F(AgreementSelectorScreen, ASingleSignableContractIsOfferedWithBothTiles) {
    veltro::ConfigManager::setConfigurationDict({{"use_zuva_buy_in_full", "true"}});
    answers->contracts = json::array({signable(5, "Testphone 12")});
    open();
    EXPECT_EQ(topScreen(), screen) << "the selector stays";
    auto shown = sections();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0]->isExpanded());
    EXPECT_EQ(tiles(*shown[0]).size(), 2u);
    EXPECT_EQ(eventsNamed("Select Agreement"), 1);
}

// A lease that can sign but came without its terms or amounts still offers
// both tiles: the full price shows its amount label empty, and the monthly
// tile, which has no term to tell, is named by its kind and can be chosen.
TEST_F(AgreementSelectorScreen, ATileWithoutItsTermsOrAmountStillSaysWhatItIs) {
    writeTexts({{"Purchase.Options.FullPrice.Title", "Pay the full price"},
                {"Dashboard.MonthlyInstallments", "Monthly installments"}});
    auto bare = lease(3, "Testtab");
    bare["canSignIBPPO"] = true;
    answers->contracts = json::array({bare, loan(2, "Testwatch")});
    open();
    auto shown = sections();
    ASSERT_EQ(shown.size(), 2u);
    const auto offered = tiles(*shown[0]);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0]->amountLabel()->text(), "");
    EXPECT_FALSE(offered[0]->amountLabel()->isHidden());
    EXPECT_EQ(offered[1]->titleLabel()->text(), "Monthly installments");
    EXPECT_FALSE(offered[1]->amountLabel()->isHidden());
    EXPECT_EQ(offered[1]->tag(), static_cast<int>(Options::financing));
    tapTile(shown[0], 1);
    EXPECT_EQ(screen->presenter()->selectedOption(), Options::financing);
    EXPECT_TRUE(next()->isEnabled());
}

// A single contract that can only be paid off opens its next screen in the
// selector's place, chosen by the configuration's "true" only.
TEST_F(AgreementSelectorScreen, ASinglePayoffOnlyContractIsOpenedInTheSelectorsPlace) {
    struct Case {
        const char* what;
        json configuration;
        bool buyout;
    };
    for (const auto& c : std::vector<Case>{{"true", {{"use_zuva_buy_in_full", "true"}}, true},
                                           {"absent", json::object(), false},
                                           {"false", {{"use_zuva_buy_in_full", "false"}}, false},
                                           {"upper case", {{"use_zuva_buy_in_full", "TRUE"}}, false}}) {
        SCOPED_TRACE(c.what);
        veltro::ConfigManager::setConfigurationDict(c.configuration);
        answers->contracts = json::array({loan(7, "Testwatch")});
        open();
        const auto stack = selectedStack()->viewControllers();
        ASSERT_EQ(stack.size(), 2u) << "the selector is replaced";
        if (c.buyout) {
            auto buyout = std::dynamic_pointer_cast<veltro::ZuvaBuyoutViewController>(stack.back());
            ASSERT_TRUE(buyout);
            EXPECT_EQ(buyout->sequenceNumber(), 7);
        } else {
            auto info = std::dynamic_pointer_cast<veltro::AdditionalInfoViewController>(stack.back());
            ASSERT_TRUE(info);
            EXPECT_EQ(info->sequenceNumber(), 7);
        }
        EXPECT_EQ(eventsNamed("Select Agreement"), 0);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A contract without a sequence number cannot be chosen: its section has no
// tile, so no made-up number reaches a next screen; alone and payoff-only it
// is an error, not a blank screen. No eligible contract is an error too.
TEST_F(AgreementSelectorScreen, AContractWithoutANumberCannotBeChosen) {
    answers->contracts = json::array({signable(std::nullopt, "Testtab"), loan(2, "Testwatch")});
    open();
    auto shown = sections();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(tiles(*shown[0]).empty());
    EXPECT_EQ(tiles(*shown[1]).size(), 1u);
    selectedStack()->popToRootViewController(false);
    loop->runUntilIdle();

    struct Case {
        const char* what;
        json contracts;
    };
    auto payoffOnly = lease(std::nullopt, "Testtab");
    auto neither = loan(2, "Testwatch");
    neither["canPayoffLoan"] = false;
    for (const auto& c : std::vector<Case>{{"alone, payoff only, without a number", json::array({payoffOnly})},
                                           {"none eligible", json::array({neither})},
                                           {"no contracts", json::array()}}) {
        SCOPED_TRACE(c.what);
        answers->contracts = c.contracts;
        open();
        EXPECT_TRUE(sections().empty());
        dismissAlert();
        EXPECT_EQ(selectedStack()->viewControllers().size(), 1u) << "the selector leaves with the error";
    }
}

// A load that fails shows its error, reports the payoff's error page and
// leaves with the alert; one that fails without saying why does the same
// instead of leaving a blank screen.
TEST_F(AgreementSelectorScreen, AFailedLoadShowsTheErrorReportsItAndLeaves) {
    struct Case {
        const char* what;
        std::shared_ptr<veltro::ErrorEntity> error;
    };
    for (const auto& c : std::vector<Case>{
             {"the server's error", std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL)},
             {"no error given", nullptr}}) {
        SCOPED_TRACE(c.what);
        analytics->events.clear();
        answers->contractsError = c.error;
        answers->contracts = json::array({signable(3, "Testphone 12")});
        // Without an error the fake is told to fail all the same.
        contracts->failWithoutError = !c.error;
        open();
        EXPECT_TRUE(sections().empty());
        ASSERT_TRUE(shownAlert());
        EXPECT_EQ(eventsNamed("Lump Sum Payment Error"), 1);
        EXPECT_EQ(eventsNamed("Select Agreement"), 0);
        dismissAlert();
        EXPECT_EQ(selectedStack()->viewControllers().size(), 1u) << "the selector leaves with the error";
    }
    answers->contractsError = nullptr;
    contracts->failWithoutError = false;
}

} // namespace zuva_agreement_selector_tests
