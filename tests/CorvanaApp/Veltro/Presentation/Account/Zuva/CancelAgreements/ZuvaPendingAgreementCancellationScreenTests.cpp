#include "tests/CorvanaApp/Veltro/Presentation/Account/Zuva/LeaseScreenTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CancelAgreements/ZuvaPendingAgreementCancellationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CancelAgreements/ZuvaPendingAgreementCancellationViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"

namespace zuva_pending_agreement_cancellation_tests {

using json = nlohmann::json;
using platform::UIDriver;
using veltro::ZuvaPendingAgreementCancellationViewController;
using Parameters = std::optional<std::map<std::string, std::string>>;

class PendingAgreementCancellationScreen : public veltro::testing::LeaseScreenTest {
protected:
    void SetUp() override {
        LeaseScreenTest::SetUp();
        writeTexts({{"Account.Zuva.Pending.Agreement.Title", "Cancel pending agreement"},
                    {"Account.Zuva.Pending.Agreement.Cancel.Content", "Cancel the agreement for your %@?"},
                    {"Account.Zuva.Pending.Agreement.Cancelled", "Agreement cancelled"},
                    {"Account.Zuva.Pending.Agreement.Cancelled.Message", "The agreement for your %@ is cancelled."},
                    {"Account.Zuva.Pending.Agreement.Device", "leased device"},
                    {"No", "No"},
                    {"Yes", "Yes"},
                    {"OK", "OK"}});
        answers->contracts = json::array({cancellable(withAgreement(lease(4, "Testpen"))),
                                          cancellable(withAgreement(lease(1, "Testphone 12")))});
    }
    static json cancellable(json contract) {
        contract["canCancelIBPPO"] = true;
        return contract;
    }
    // Opened from the link's parameters, or by an opener with a sequence number.
    void open(Parameters parameters, std::optional<int> sequenceNumber = std::nullopt) {
        screen = std::dynamic_pointer_cast<ZuvaPendingAgreementCancellationViewController>(
            platform::Storyboard::named(ZuvaPendingAgreementCancellationViewController::kStoryboard)
                ->instantiateInitialViewController());
        ASSERT_TRUE(screen);
        screen->setActionHandlerQueryParameters(std::move(parameters));
        screen->setSequenceNumber(sequenceNumber);
        screen->presenter()->setContractInteractor(contracts);
        selectedStack()->pushViewController(screen, true);
        loop->runUntilIdle();
    }
    bool inStack() const {
        for (const auto& shown : selectedStack()->viewControllers()) {
            if (shown == screen) return true;
        }
        return false;
    }
    void tapYes() {
        ASSERT_TRUE(UIDriver::tapText(window, "Yes").ok()) << UIDriver::lastResult().reason();
    }

    std::shared_ptr<ZuvaPendingAgreementCancellationViewController> screen;
};

// The link's number names the pending agreement; Yes cancels it once, also
// when tapped again while the gateway answers; the alert names the device
// and OK closes the screen.
TEST_F(PendingAgreementCancellationScreen, YesFromTheLinkCancelsThatAgreementOnce) {
    open(Parameters{{{"sequencenumber", "1"}}}, 4);
    EXPECT_EQ(screen->sequenceNumber(), 1) << "the link's number wins";
    EXPECT_TRUE(shows("Cancel the agreement for your Testphone 12?"));
    tapYes();
    loop->runUntilIdle();
    UIDriver::tapText(window, "Yes");
    screen->presenter()->yesClicked();
    loop->runUntilIdle();
    EXPECT_EQ(answers->cancelled, std::vector<int>{1});
    answerSigning(true);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "The agreement for your Testphone 12 is cancelled.");
    EXPECT_EQ(eventsNamed("Cancel Veltro Zuva Installment Agreement Confirmation Page"), 1);
    dismissAlert();
    EXPECT_FALSE(inStack());
}

// Only a pending agreement that may be cancelled is offered: any other number,
// or none, is an error and the screen leaves, asking nothing.
TEST_F(PendingAgreementCancellationScreen, ANumberWithoutACancellableAgreementIsAnError) {
    auto signed_ = withAgreement(lease(5, "Testwatch"), "U");
    signed_["canCancelIBPPO"] = true;
    auto locked = withAgreement(lease(6, "Testtab"));
    answers->contracts.push_back(signed_);
    answers->contracts.push_back(locked);
    answers->contracts.push_back(cancellable(lease(std::nullopt, "Testbook")));
    // A pending agreement without a number is not the one a screen without a number asks about.
    answers->contracts.push_back(cancellable(withAgreement(lease(std::nullopt, "Testcam"))));
    struct Case {
        const char* what;
        Parameters parameters;
        std::optional<int> sequenceNumber;
    };
    for (const auto& c : std::vector<Case>{{"an unknown number", Parameters{{{"sequencenumber", "9"}}}, std::nullopt},
                                           {"a signed agreement", Parameters{{{"sequencenumber", "5"}}}, std::nullopt},
                                           {"not cancellable", std::nullopt, 6},
                                           {"no number at all", std::nullopt, std::nullopt},
                                           {"not a number", Parameters{{{"sequencenumber", "1x"}}}, std::nullopt}}) {
        SCOPED_TRACE(c.what);
        open(c.parameters, c.sequenceNumber);
        EXPECT_FALSE(shows("Yes"));
        dismissAlert();
        EXPECT_FALSE(inStack());
    }
    EXPECT_TRUE(answers->cancelled.empty());
}

// Of two contracts with the screen's number, the first in the answer is the
// one the question names.
TEST_F(PendingAgreementCancellationScreen, TheFirstContractWithTheNumberIsAskedAbout) {
    answers->contracts.push_back(cancellable(withAgreement(lease(1, "Testwatch"))));
    open(std::nullopt, 1);
    EXPECT_TRUE(shows("Cancel the agreement for your Testphone 12?"));
    EXPECT_FALSE(shows("Cancel the agreement for your Testwatch?"));
}

// A pending agreement without a device name can still be cancelled: the
// texts use a generic name.
TEST_F(PendingAgreementCancellationScreen, AnAgreementWithoutADeviceNameCanStillBeCancelled) {
    answers->contracts[1].erase("itemName");
    open(std::nullopt, 1);
    EXPECT_TRUE(shows("Cancel the agreement for your leased device?"));
    tapYes();
    loop->runUntilIdle();
    EXPECT_EQ(answers->cancelled, std::vector<int>{1});
}

// Each appearance builds the page anew: one header, one question and one pair
// of buttons after a screen was shown over it.
TEST_F(PendingAgreementCancellationScreen, AnotherAppearanceShowsThePageOnce) {
    open(std::nullopt, 1);
    const auto rows = screen->stackView()->arrangedSubviews().size();
    ASSERT_GT(rows, 0u);
    screen->present(std::make_shared<platform::ViewController>(), false);
    loop->runUntilIdle();
    screen->dismiss(false);
    loop->runUntilIdle();
    screen->viewDidAppear(false);
    loop->runUntilIdle();
    EXPECT_EQ(screen->stackView()->arrangedSubviews().size(), rows);
}

// A refused cancellation keeps the question, and Yes asks again; No leaves
// after its action is reported.
TEST_F(PendingAgreementCancellationScreen, ARefusedCancellationStaysAndNoLeaves) {
    open(std::nullopt, 1);
    tapYes();
    loop->runUntilIdle();
    answerSigning(false);
    dismissAlert();
    EXPECT_EQ(topScreen(), screen);
    tapYes();
    loop->runUntilIdle();
    EXPECT_EQ(answers->cancelled.size(), 2u);
    answerSigning(false);
    dismissAlert();
    ASSERT_TRUE(UIDriver::tapText(window, "No").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(eventsNamed("Clicked NO to Cancel Zuva Agreement"), 1);
    EXPECT_FALSE(inStack());
}

} // namespace zuva_pending_agreement_cancellation_tests
