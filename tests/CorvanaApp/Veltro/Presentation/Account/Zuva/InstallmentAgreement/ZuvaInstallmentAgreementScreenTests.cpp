#include "tests/CorvanaApp/Veltro/Presentation/Account/Zuva/LeaseScreenTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementViewController.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TextView.hpp"
#include "tests/support/DeviceLanguage.hpp"

namespace zuva_installment_agreement_tests {

using json = nlohmann::json;
using platform::UIDriver;
using veltro::AgreementsViewController;
using veltro::ZuvaInstallmentAgreementViewController;

class InstallmentAgreementScreen : public veltro::testing::LeaseScreenTest {
protected:
    void SetUp() override {
        LeaseScreenTest::SetUp();
        writeTexts({{"IB.PPO.Navigation.Title", "Buy out your device"},
                    {"Terms.Title", "Term"},
                    {"Installment.Terms.Months", "%@ months"},
                    {"Installment.Amount.Title", "Monthly installment"},
                    {"First.Month.DueDate.Title", "First installment due"},
                    {"Contract.EndDate.Title", "Agreement ends"},
                    {"Installment.Agreement.Tax.Text", "Sales tax of %@"},
                    {"Installment.Agreement.Terms.Conditions.Text", "You accept the Terms & Conditions."},
                    {"Installment.Agreement.Accepted.Title", "Agreement accepted"},
                    {"Cancel", "Cancel"},
                    {"Agree", "Agree"},
                    {"Ok", "OK"},
                    {"Success", "Success"},
                    {"Installment.Agreement.Section.Header", "Installment agreement"}});
        answers->contracts = json::array({withAgreement(lease(4, "Testpen")), withAgreement(lease(1, "Testphone 12"))});
        answers->document = resources / "loan.pdf";
        std::ofstream(*answers->document) << "%PDF-1.4 loan";
    }

    void open(std::optional<int> sequenceNumber = 1) {
        screen = std::dynamic_pointer_cast<ZuvaInstallmentAgreementViewController>(
            platform::Storyboard::named(ZuvaInstallmentAgreementViewController::kStoryboard)
                ->instantiateInitialViewController());
        ASSERT_TRUE(screen);
        screen->setSequenceNumber(sequenceNumber);
        screen->presenter()->setContractInteractor(contracts);
        selectedStack()->pushViewController(screen, true);
        loop->runUntilIdle();
    }
    std::shared_ptr<platform::Button> agreeButton() const {
        auto manager = screen->tableViewManager();
        return manager ? manager->rightButton() : nullptr;
    }
    void tapTerms() {
        auto link = UIDriver::findText<platform::TextView>(window, "You accept the Terms & Conditions.");
        ASSERT_TRUE(link);
        ASSERT_TRUE(UIDriver::tapLink(link.view, "").ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    bool inStack() const {
        for (const auto& shown : selectedStack()->viewControllers()) {
            if (shown == screen) return true;
        }
        return false;
    }

    std::shared_ptr<ZuvaInstallmentAgreementViewController> screen;
};

// The agreement of the chosen lease: its terms, tax and due dates; Agree
// signs it once with the loan's number and the lease's sequence number, also
// when tapped again while the gateway answers; the confirmation then shows
// without a new load and OK goes back to the root.
TEST_F(InstallmentAgreementScreen, AgreeSignsTheShownLoanOnceAndConfirms) {
    open();
    const json document{{"contracts", answers->contracts}};
    const auto details = rizirara::SubscriptionContractEntity(veltro::Decoder(document)).contracts[1].PPOContractDetails;
    ASSERT_TRUE(details);
    ASSERT_FALSE(details->firstInstallmentDueDate.empty());
    for (const std::string& text : std::vector<std::string>{"Testphone 12", "12 months", "$40.04",
                                                            details->firstInstallmentDueDate,
                                                            details->lastInstallmentDueDate, "Sales tax of $39.64"}) {
        EXPECT_TRUE(shows(text)) << text;
    }
    EXPECT_FALSE(shows("Testpen")) << "another lease of the line";
    EXPECT_TRUE(shows("Installment agreement")) << "the page's heading";
    EXPECT_EQ(answers->loansAskedFor, std::vector<int>{1});
    ASSERT_TRUE(agreeButton());
    EXPECT_TRUE(agreeButton()->isEnabled());

    ASSERT_TRUE(UIDriver::tapButton(agreeButton()).ok());
    loop->runUntilIdle();
    screen->presenter()->agreeTapped();
    UIDriver::tapButton(agreeButton());
    loop->runUntilIdle();
    ASSERT_EQ(answers->signed_.size(), 1u) << "one signing, however often Agree is tapped";
    EXPECT_EQ(answers->signed_[0], (std::pair<std::string, int>{"LN-7", 1}));

    const int loads = answers->contractLoads;
    // Signed, it is told to a screen reader; not before the gateway answered.
    EXPECT_TRUE(platform::AccessibilityNotice::announcements().empty());
    answerSigning(true);
    EXPECT_EQ(platform::AccessibilityNotice::announcements(), std::vector<std::string>{"Success. Agreement accepted"});
    EXPECT_TRUE(shows("Agreement accepted"));
    EXPECT_TRUE(shows("Testphone 12"));
    EXPECT_FALSE(shows("Agree")) << "the confirmation has no Agree";
    EXPECT_FALSE(shows("Installment agreement")) << "nor the agreement's heading";
    EXPECT_EQ(answers->contractLoads, loads) << "the confirmation is built from what is held";
    EXPECT_EQ(eventsNamed("Installment Agreement Confirmation Page"), 1);

    ASSERT_TRUE(UIDriver::tapText(window, "OK").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u) << "back to the root";
}

// A refused signing keeps the agreement on screen, and Agree signs again.
TEST_F(InstallmentAgreementScreen, ARefusedSigningStaysAndCanBeTriedAgain) {
    open();
    ASSERT_TRUE(UIDriver::tapButton(agreeButton()).ok());
    loop->runUntilIdle();
    answerSigning(false);
    dismissAlert();
    EXPECT_EQ(topScreen(), screen);
    EXPECT_TRUE(shows("Agree"));
    EXPECT_EQ(eventsNamed("Installment Agreement Error"), 1);
    ASSERT_TRUE(UIDriver::tapButton(agreeButton()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(answers->signed_.size(), 2u);
}

// What the page needs and does not find is an error: the screen shows it and
// leaves when it is dismissed, and no agreement is shown.
TEST_F(InstallmentAgreementScreen, AMissingValueIsAnErrorAndTheScreenLeaves) {
    struct Case {
        const char* what;
        std::function<void(veltro::testing::LeaseAnswers&)> change;
        std::optional<int> sequenceNumber = 1;
    };
    const std::vector<Case> cases{
        {"no contract with the number", [](auto&) {}, 9},
        {"opened without a number", [](auto&) {}, std::nullopt},
        {"no device name", [](auto& a) { a.contracts[1].erase("itemName"); }},
        {"no purchase-option details", [](auto& a) { a.contracts[1].erase("ppoContractDetails"); }},
        {"the loan contract fails",
         [](auto& a) { a.loanError = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL); }},
        {"the contracts fail",
         [](auto& a) { a.contractsError = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL); }},
        {"both fail",
         [](auto& a) {
             a.contractsError = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL);
             a.loanError = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_SYSTEM);
         }},
    };
    const auto original = answers->contracts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answers->contracts = original;
        answers->loanError = nullptr;
        answers->contractsError = nullptr;
        c.change(*answers);
        open(c.sequenceNumber);
        EXPECT_FALSE(shows("Agree"));
        dismissAlert();
        EXPECT_FALSE(inStack()) << "the screen leaves with the error";
        EXPECT_FALSE(shownAlert()) << "one error";
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
    EXPECT_EQ(std::count(answers->loansAskedFor.begin(), answers->loansAskedFor.end(), 9), 1);
    EXPECT_EQ(answers->loansAskedFor.size(), cases.size() - 1) << "no loan is asked for without a number";
}

// The terms link downloads the loan's document and shows it in the viewer,
// pushed without animation under the agreement's title; back from it the
// agreement (not a confirmation) is loaded again, asking for the same lease.
TEST_F(InstallmentAgreementScreen, TheTermsOpenTheLoansDocumentAndTheAgreementReloadsAfter) {
    open();
    tapTerms();
    EXPECT_EQ(answers->documentsAskedFor, std::vector<int>{1});
    auto viewer = std::dynamic_pointer_cast<AgreementsViewController>(selectedStack()->viewControllers().at(2));
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->navTitle(), "Buy out your device");
    EXPECT_EQ(viewer->filepathURL(), answers->document);

    const int loads = answers->contractLoads;
    selectedStack()->popToViewController(screen, false);
    loop->runUntilIdle();
    EXPECT_GT(answers->contractLoads, loads);
    EXPECT_EQ(answers->loansAskedFor, (std::vector<int>{1, 1}));
    EXPECT_TRUE(shows("Agree"));
}

// Back from the document, the page loads again. Agree tapped before those
// answers come signs the loan shown, and answers that come after the signing
// leave its confirmation in place.
TEST_F(InstallmentAgreementScreen, AgreeWhileThePageLoadsAgainSignsTheShownLoanAndKeepsItsConfirmation) {
    open();
    tapTerms();
    selectedStack()->popToViewController(screen, false);
    ASSERT_TRUE(agreeButton());
    ASSERT_TRUE(UIDriver::tapButton(agreeButton()).ok()) << UIDriver::lastResult().reason();
    ASSERT_EQ(answers->signed_.size(), 1u) << "the loan shown is signed";
    EXPECT_EQ(answers->signed_[0], (std::pair<std::string, int>{"LN-7", 1}));

    answerSigning(true);
    EXPECT_TRUE(shows("Agreement accepted"));
    EXPECT_FALSE(shows("Agree")) << "the late load put the agreement back";
}

// On a Spanish device the link lies on the Spanish sentence's own phrase: with
// the English phrase there the sentence would hold no link, and the terms
// could not be opened.
TEST_F(InstallmentAgreementScreen, OnASpanishDeviceTheTermsLinkIsTheSpanishPhrase) {
    const std::string sentence = "Al tocar Aceptar, aceptas los Términos y condiciones de este acuerdo de cuotas.";
    std::ofstream(resources / "Localizable_es.json")
        << json{{"Installment.Agreement.Terms.Conditions.Text", sentence}}.dump();
    testsupport::speakLanguage("es-US");
    open();
    auto link = UIDriver::findText<platform::TextView>(window, sentence);
    ASSERT_TRUE(link);
    ASSERT_TRUE(UIDriver::tapLink(link.view, "").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(answers->documentsAskedFor, std::vector<int>{1});
    EXPECT_TRUE(std::dynamic_pointer_cast<AgreementsViewController>(selectedStack()->viewControllers().at(2)));
}

// A document that cannot be had is an alert; the agreement stays.
TEST_F(InstallmentAgreementScreen, ADocumentThatCannotBeHadLeavesTheAgreement) {
    answers->documentError = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL);
    open();
    tapTerms();
    dismissAlert();
    EXPECT_EQ(topScreen(), screen);
    EXPECT_TRUE(shows("Agree"));
}

// Cancel leaves the agreement unsigned and reports the tap first.
TEST_F(InstallmentAgreementScreen, CancelLeavesWithoutSigning) {
    open();
    ASSERT_TRUE(UIDriver::tapText(window, "Cancel").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_FALSE(inStack());
    EXPECT_TRUE(answers->signed_.empty());
    EXPECT_EQ(eventsNamed("Cancel Installment Agreement Clicked"), 1);
}

} // namespace zuva_installment_agreement_tests
