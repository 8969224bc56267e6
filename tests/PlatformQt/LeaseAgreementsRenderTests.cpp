/*
 * Opens the lease and agreement screens from their storyboards, draws them in a real window and
 * checks the texts a person would read there, saving a picture of each state. The five contract
 * tests go the same way: useLine fills the shared answers, open builds the screen, the test hands
 * it the contracts interactor, and show puts it on the selected tab's stack and draws. The two
 * document tests skip the contracts and write a PDF into the test's resources folder for the
 * viewer to load. Data has to be in place before show, since the checks read what that drawing
 * produced.
 */
#include "PdfDocuments.hpp"
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/AgreementSelector/ZuvaAgreementSelectorPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/AgreementSelector/ZuvaAgreementSelectorViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CancelAgreements/ZuvaPendingAgreementCancellationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CancelAgreements/ZuvaPendingAgreementCancellationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CustomViews/ContractPaymentOptionsView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeaseViewController.hpp"
#include "Platform/Qt/QtDocumentPagesWorker.hpp"
#include "Platform/UI/DocumentPreviewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Domain/Errors/ErrorConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/ErrorMessages.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Account/Zuva/LeaseScreenTest.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace lease_agreements_render_tests {

using nlohmann::json;

// Line 1 of account 100000001 as the Sandbox holds it: lease 1 (Testphone 12)
// with its installment terms, signed when `pending`, and loan 2 (Testwatch).
// The grabs are left in the build folder for a person to look at.
class LeaseAgreementsRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::LeaseScreenTest> {
protected:
    // The base SetUp has to run first: the lines below need its resources folder and
    // VELTRO_RESOURCES set, as a std::string cannot be built from the null that getenv gives for
    // an unset variable. The value is copied because unsetenv may invalidate the pointer getenv
    // returned.
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::string testResources = std::getenv("VELTRO_RESOURCES");
        ::unsetenv("VELTRO_RESOURCES");
        // Asked while the variable is unset, so the answer is the shipped folder and not the
        // test's own; the variable is put back straight after.
        const auto shipped = platform::AppContainer::resourcesDirectory();
        ::setenv("VELTRO_RESOURCES", testResources.c_str(), 1);
        // Only Images is linked, so the test's other resources stay its own. This overload throws
        // if the name is already taken.
        std::filesystem::create_directory_symlink(shipped / "Images", resources / "Images");
    }
    // Fills the answers the contracts interactor gives, so it is called before the screen is
    // shown. With pending false the terms carry no status and no permission to cancel.
    void useLine(bool pending) {
        std::ifstream in(sandbox::SandboxOptions::defaultFixturesDir() / "gateway/accounts/100000001/contracts.json");
        // The list is copied out of the parsed temporary, which is gone after this statement; a
        // reference into it would dangle. The changes below therefore stay in memory and the
        // fixture file is untouched.
        auto contracts = json::parse(in)["lines"]["SUB-100000001-01"]["contracts"];
        // Replaces any terms the fixture holds for the first contract. 480.5 / 12 is 40.0416...,
        // which the screens show as $40.04.
        contracts[0]["ppoContractDetails"] = {{"term", 12},
                                              {"loanAmount", 480.5},
                                              {"installmentAmount", 480.5 / 12},
                                              {"lastInstallmentAmount", 480.5 / 12},
                                              {"firstInstallmentDueDate", "2026-04-01"},
                                              {"lastInstallmentDueDate", "2027-03-01"}};
        if (pending) {
            contracts[0]["ppoContractDetails"]["status"] = "P";
            contracts[0]["canCancelIBPPO"] = true;
        }
        answers->contracts = contracts;
        // The loan number also begins the file name of the PDF that the document tests write.
        answers->loan = {{"loanNumber", "LN100000001-1-1"}, {"salesTax", 39.64}};
    }
    // Gives null when the storyboard's first controller is not a Screen. An ASSERT cannot be used
    // in a function that returns a value, so callers assert the result again before using it.
    template <typename Screen>
    std::shared_ptr<Screen> open(const std::string& storyboard) {
        auto screen = std::dynamic_pointer_cast<Screen>(veltro::Utils::getStoryboardInitialViewController(storyboard));
        EXPECT_TRUE(screen);
        return screen;
    }
    void show(const std::shared_ptr<platform::ViewController>& screen) {
        selectedStack()->pushViewController(screen, false);
        draw();
    }
};

TEST_F(LeaseAgreementsRenderTest, TheSelectorShowsTheLeaseAndTheLoanWithTheChosenTile) {
    useLine(false);
    auto screen = open<veltro::ZuvaAgreementSelectorViewController>("ZuvaAgreementSelector");
    ASSERT_TRUE(screen);
    screen->presenter()->setContractInteractor(contracts);
    show(screen);
    auto sections = veltro::testing::viewsOfKind<veltroui::ExpandableView>(screen->stackView());
    ASSERT_EQ(sections.size(), 2u);
    // The tiles are looked up only after the first section is toggled open, and within that
    // section alone, so the loan's section cannot add to the count.
    sections[0]->toggle();
    auto tiles = veltro::testing::viewsOfKind<veltro::ContractPaymentOptionsView>(sections[0]);
    ASSERT_EQ(tiles.size(), 2u);
    ASSERT_TRUE(platform::UIDriver::tap(tiles[1]).ok());
    draw();
    for (const char* text : {"Testphone 12", "Testwatch", "$480.50", "$40.04/mo"}) {
        EXPECT_TRUE(qttest::showsLabel(root(), text)) << text;
    }
    EXPECT_GT(qttest::saveGrab(root(), "lease-agreement-selector"), 0u);
}

TEST_F(LeaseAgreementsRenderTest, TheInstallmentAgreementAndItsConfirmation) {
    useLine(false);
    auto screen = open<veltro::ZuvaInstallmentAgreementViewController>("ZuvaInstallmentAgreement");
    ASSERT_TRUE(screen);
    screen->setSequenceNumber(1);
    screen->presenter()->setContractInteractor(contracts);
    show(screen);
    for (const char* text : {"Testphone 12", "12 months", "$40.04", "Agree"}) {
        EXPECT_TRUE(qttest::showsLabel(root(), text)) << text;
    }
    EXPECT_GT(qttest::saveGrab(root(), "lease-installment-agreement"), 0u);
    // Calls the presenter directly instead of tapping Agree. The signing then waits for
    // answerSigning, and the confirmation is looked for only after that answer has been drawn.
    screen->presenter()->agreeTapped();
    draw();
    answerSigning(true);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Success"));
    EXPECT_GT(qttest::saveGrab(root(), "lease-installment-agreement-confirmation"), 0u);
}

TEST_F(LeaseAgreementsRenderTest, TheAgreementsOfTheLineWithThePendingOneFirst) {
    useLine(true);
    auto screen = open<veltro::ZuvaViewAgreementsViewController>("ZuvaViewAgreements");
    ASSERT_TRUE(screen);
    screen->presenter()->setContractInteractor(contracts);
    show(screen);
    // The $40.04 comes from the terms set in useLine; the $35.00 is not set there.
    for (const char* text : {"Testphone 12", "Testwatch", "$40.04", "$35.00"}) {
        EXPECT_TRUE(qttest::showsLabel(root(), text)) << text;
    }
    EXPECT_GT(qttest::saveGrab(root(), "lease-view-agreements"), 0u);
}

TEST_F(LeaseAgreementsRenderTest, TheCancellationAsksAboutThePendingAgreement) {
    useLine(true);
    auto screen = open<veltro::ZuvaPendingAgreementCancellationViewController>("ZuvaPendingAgreementCancellation");
    ASSERT_TRUE(screen);
    screen->setSequenceNumber(1);
    screen->presenter()->setContractInteractor(contracts);
    show(screen);
    EXPECT_TRUE(qttest::showsLabel(root(), "Do you want to cancel the pending installment agreement for your Testphone 12?"));
    EXPECT_GT(qttest::saveGrab(root(), "lease-pending-agreement-cancellation"), 0u);
}

TEST_F(LeaseAgreementsRenderTest, TheLeasePreferenceWithBuyPicked) {
    useLine(false);
    auto screen = open<veltro::ZuvaLeaseViewController>("ZuvaLeasePreference");
    ASSERT_TRUE(screen);
    screen->presenter()->setContractInteractor(contracts);
    show(screen);
    ASSERT_TRUE(platform::UIDriver::tapText(window, "BUY").ok()) << platform::UIDriver::lastResult().reason();
    draw();
    for (const char* text : {"UPGRADE", "BUY", "Keep the device for $480.50."}) EXPECT_TRUE(qttest::showsLabel(root(), text)) << text;
    EXPECT_GT(qttest::saveGrab(root(), "lease-preference"), 0u);
}

TEST_F(LeaseAgreementsRenderTest, TheTermsDocumentInTheViewer) {
    const auto file = resources / "LN100000001-1-1loancontractagreements.pdf";
    // 612 by 792 points, at 72 to the inch, is a page of 8.5 by 11 inches.
    qttest::writePdf(file, qttest::pdfDocument(1, 612, 792));
    auto viewer = open<veltro::AgreementsViewController>("LoanAgreements");
    ASSERT_TRUE(viewer);
    viewer->setNavTitle(veltro::getLocalizedString("IB.PPO.Navigation.Title"));
    viewer->setFilepathURL(file);
    show(viewer);
    draw();
    // The viewer does not stay in front: once it has its file, another controller lies over it on
    // the same stack.
    EXPECT_NE(selectedStack()->topViewController(), viewer) << "the preview is on top";
    EXPECT_GT(qttest::saveGrab(root(), "lease-terms-document"), 0u);
}

// An agreement whose reading goes beyond the preview's budget (one page
// under 2,000 nested page-tree nodes): the window answers while it is read,
// the preview goes and the viewer says the document is not available.
TEST_F(LeaseAgreementsRenderTest, AnAgreementBeyondThePreviewsBudgetIsTheViewersError) {
    using namespace std::chrono_literals;
    // The budget is static, shared by whatever runs in this process, so the old one is kept to be
    // put back. Only the two times are lowered; the memory limit stays as it was.
    const auto budget = platform::QtDocumentPagesWorker::budget();
    platform::QtDocumentPagesWorker::setBudget({1000ms, 1000ms, budget.memoryBytes});
    const auto file = qttest::writePdf(resources / "LN100000001-1-1loancontractagreements.pdf", qttest::pdfDeepPageTree(2000));
    auto viewer = open<veltro::AgreementsViewController>("LoanAgreements");
    ASSERT_TRUE(viewer);
    viewer->setNavTitle(veltro::getLocalizedString("IB.PPO.Navigation.Title"));
    viewer->setFilepathURL(file);
    show(viewer);
    // Checked before the wait, so that the preview's absence afterwards means it was there and
    // went.
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::DocumentPreviewController>(selectedStack()->topViewController()));
    // Each round runs the loop and updates the renderer, so the window goes on working while the
    // document is read. The wait ends at the first alert or after 20 seconds.
    const auto wait = qttest::waitInWindow([&] { return shownAlert() != nullptr; }, 20s, [this] {
        loop->runUntilIdle();
        renderer->update();
    });
    // Put back before the next ASSERT, which would leave the test at once on a failure.
    platform::QtDocumentPagesWorker::setBudget(budget);
    ASSERT_TRUE(wait.done) << "no error shown";
    // The longest pause between rounds, not the total time: reading the document on the window's
    // own thread would show up here as one long gap.
    EXPECT_LT(wait.longestGap, 100ms) << "the window did not answer for " << wait.longestGap.count() << " ms";
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::DocumentPreviewController>(selectedStack()->topViewController()));
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltroui::ErrorMessages::getErrorMessage(veltro::ErrorConstants::error_EXTERNAL))));
    EXPECT_GT(qttest::saveGrab(root(), "lease-terms-document-refused"), 0u);
}

} // namespace lease_agreements_render_tests
