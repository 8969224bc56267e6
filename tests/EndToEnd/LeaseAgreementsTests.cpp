#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/AgreementSelector/ZuvaAgreementSelectorPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/AgreementSelector/ZuvaAgreementSelectorViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CustomViews/ContractPaymentOptionsView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaTableViewManager.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Sandbox/Fault.hpp"
#include "tests/EndToEnd/PostTimeOutOnTheClock.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/DocumentPreviewController.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "tests/EndToEnd/AppShellEndToEnd.hpp"
#include "tests/EndToEnd/LeftFilesCheck.hpp"
#include "tests/support/TestPaths.hpp"

namespace veltro::testing {
namespace lease_agreements_end_to_end_tests {

using json = nlohmann::json;
using platform::UIDriver;

constexpr const char* kAccount = "100000001";
constexpr const char* kPhoneLine = "SUB-100000001-01";

// The owner of account 100000001, signed in on the Dashboard of the
// application's shell: line 1's lease 1 (Testphone 12) can be paid off or
// turned into an installment agreement and its loan 2 (Testwatch) paid off;
// line 4's lease 5 (Testphone 11) can only be paid off. Each screen is
// opened as a person opens it, from the "More" sheet of the line's card.
class LeaseAgreementsEndToEnd : public AppShellEndToEnd {
protected:
    void SetUp() override {
        AppShellEndToEnd::SetUp();
        useShippedTexts(VELTRO_SHIPPED_RESOURCES, resources_);
        registerAppScreens();
        openShell();
        signInThroughTheMenu("owner1", "test-owner1-pass");
        if (HasFatalFailure()) return;
        waitFor([&] { return dashboardPresenter() && dashboardPresenter()->subscriberCard(); });
    }
    void TearDown() override {
        // What the agreement flows leave behind: no loan number in any log,
        // and the documents only in the owner-only caches folder.
        for (const auto& loan : loanNumbers()) LeftFilesCheck::addLogSecret(loan);
        expectDocumentsOnlyInTheCaches();
        AppShellEndToEnd::TearDown();
    }

    std::shared_ptr<platform::NavigationController> stack() const { return selectedStack(); }
    std::shared_ptr<DashboardPresenter> dashboardPresenter() const {
        auto nav = tabs_ ? selectedStack() : nullptr;
        auto screen = nav && !nav->viewControllers().empty()
                          ? std::dynamic_pointer_cast<DashboardViewController>(nav->viewControllers().front())
                          : nullptr;
        return screen ? screen->presenter() : nullptr;
    }
    // The card of the line with that nickname; every line's card is loaded for one not shown yet.
    std::shared_ptr<veltroui::CardView> lineCard(const std::string& nickname) {
        auto presenter = dashboardPresenter();
        if (!presenter) return nullptr;
        if (presenter->subscriberCard() && showsIn(presenter->subscriberCard(), nickname)) return presenter->subscriberCard();
        if (!presenter->loadedAllDevices()) {
            EXPECT_TRUE(presenter->loadallDevicesButton() && UIDriver::tap(presenter->loadallDevicesButton()));
            waitFor([&] { return presenter->subscriberCards() && presenter->subscriberCards()->size() == 4; });
        }
        for (const auto& card : presenter->subscriberCards().value_or(std::vector<std::shared_ptr<veltroui::CardView>>{})) {
            if (showsIn(card, nickname)) return card;
        }
        return nullptr;
    }
    // The card of the line with that nickname that the window shows: a card
    // the presenter has made is placed on the Dashboard a moment later, and a
    // reload of the lines makes new cards in place of the shown ones.
    std::shared_ptr<veltroui::CardView> shownLineCard(const std::string& nickname) {
        auto presenter = dashboardPresenter();
        if (!presenter) return nullptr;
        auto cards = presenter->subscriberCards().value_or(std::vector<std::shared_ptr<veltroui::CardView>>{});
        cards.insert(cards.begin(), presenter->subscriberCard());
        for (const auto& card : cards) {
            if (card && card->window() && card->overflowButton() && showsIn(card, nickname)) return card;
        }
        return nullptr;
    }
    // The card's "More" sheet, and its action of that title.
    void chooseFromMore(const std::string& nickname, const std::string& title) {
        ASSERT_TRUE(lineCard(nickname)) << nickname;
        std::shared_ptr<veltroui::CardView> card;
        waitFor([&] { return (card = shownLineCard(nickname)) != nullptr; });
        ASSERT_TRUE(card) << nickname << ": no card of the line in the window";
        ASSERT_TRUE(UIDriver::tap(card->overflowButton()).ok()) << UIDriver::lastResult().reason();
        loop_->runUntilIdle();
        auto sheet = std::dynamic_pointer_cast<platform::AlertController>(topMost());
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(UIDriver::tapAlertAction(sheet, title).ok()) << title << ": " << UIDriver::lastResult().reason();
        loop_->runUntilIdle();
    }
    static bool showsIn(const std::shared_ptr<platform::View>& view, const std::string& text) {
        for (const auto& label : viewsIn<platform::Label>(view)) {
            if (label->text().find(text) != std::string::npos) return true;
        }
        return false;
    }

    // The loan numbers the Sandbox has made on the account.
    std::vector<std::string> loanNumbers() const {
        std::vector<std::string> numbers;
        auto document = sandbox_->documents().get(kAccount, "contracts");
        if (!document || !document->contains("loans")) return numbers;
        for (const auto& [key, loan] : (*document)["loans"].items()) numbers.push_back(loan.value("loanNumber", ""));
        return numbers;
    }
    // Every PDF document in the application's folder lies in the documents'
    // caches folder, which only the owner may enter, and only the owner may read it.
    static void expectDocumentsOnlyInTheCaches() {
        namespace fs = std::filesystem;
        const auto folder = FileUtils::getDirectoryPath(SearchPathDirectory::cachesDirectory);
        ASSERT_TRUE(folder);
        const fs::path caches(*folder);
        const auto ownerOnly = fs::perms::owner_all;
        EXPECT_EQ(fs::status(caches).permissions() & fs::perms::all, ownerOnly) << caches;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(platform::AppContainer::root(), ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file() || it->path().extension() != ".pdf") continue;
            EXPECT_EQ(it->path().parent_path(), caches) << it->path();
            EXPECT_EQ(fs::status(it->path()).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write)
                << it->path();
        }
    }

    // From line 1's card: "Purchase options", the selector's two sections
    // (the lease and the loan), the lease's monthly tile, Next.
    std::shared_ptr<ZuvaInstallmentAgreementViewController> openInstallmentAgreement() {
        chooseFromMore("Alex's phone", "Purchase options");
        auto selector = waitForTop<ZuvaAgreementSelectorViewController>();
        EXPECT_TRUE(selector) << "the line card's action opens the selector";
        if (!selector) return nullptr;
        std::vector<std::shared_ptr<veltroui::ExpandableView>> sections;
        waitFor([&] {
            sections = viewsIn<veltroui::ExpandableView>(selector->stackView());
            return sections.size() == 2;
        });
        EXPECT_EQ(sections.size(), 2u) << "the lease and the loan";
        if (sections.size() != 2) return nullptr;
        sections[0]->toggle();
        auto tiles = viewsIn<ContractPaymentOptionsView>(sections[0]);
        EXPECT_EQ(tiles.size(), 2u);
        if (tiles.size() != 2) return nullptr;
        EXPECT_TRUE(UIDriver::tap(tiles[1]).ok()) << UIDriver::lastResult().reason();
        EXPECT_TRUE(UIDriver::tapButton(selector->presenter()->nextButton).ok()) << UIDriver::lastResult().reason();
        auto agreement = waitForTop<ZuvaInstallmentAgreementViewController>();
        if (agreement) waitForText(getLocalizedString("Agree"));
        return agreement;
    }

    template <typename Screen>
    std::shared_ptr<Screen> waitForTop() {
        std::shared_ptr<Screen> top;
        waitFor([&] { return static_cast<bool>(top = std::dynamic_pointer_cast<Screen>(stack()->topViewController())); });
        return top;
    }
    bool shows(const std::string& text) const { return static_cast<bool>(UIDriver::findText(window_, text)); }
    void waitForText(const std::string& text) {
        waitFor([&] { return shows(text); });
    }
    std::shared_ptr<platform::AlertController> shownAlert() const {
        auto top = stack()->topViewController();
        for (auto shown = top ? top->presentedViewController() : nullptr; shown; shown = shown->presentedViewController()) {
            if (auto alert = std::dynamic_pointer_cast<platform::AlertController>(shown)) return alert;
        }
        return nullptr;
    }
    void tapAlert() {
        std::shared_ptr<platform::AlertController> alert;
        waitFor([&] { return static_cast<bool>(alert = shownAlert()); });
        ASSERT_TRUE(alert);
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, alert->actions().front()->title()).ok())
            << UIDriver::lastResult().reason();
        loop_->runUntilIdle();
    }
    std::string contractBase() const {
        return std::string("/api/digital/mobile/v1/contract/accounts/") + kAccount + "/subscriptions/" + kPhoneLine;
    }
    json leaseInSandbox() const {
        auto document = sandbox_->documents().get(kAccount, "contracts");
        return document ? (*document)["lines"][kPhoneLine]["contracts"][0] : json();
    }
    std::string pendingBlockText() const {
        return getLocalizedString("View.Agreement.Starting.On.Text").substr(0, 10);
    }
    bool showsPendingBlock() const {
        for (const auto& label : viewsIn<platform::Label>(stack()->topViewController()->view())) {
            if (label->text().rfind(pendingBlockText(), 0) == 0) return true;
        }
        return false;
    }
    template <typename T>
    static std::vector<std::shared_ptr<T>> viewsIn(const std::shared_ptr<platform::View>& root) {
        std::vector<std::shared_ptr<T>> found;
        if (!root) return found;
        if (auto typed = std::dynamic_pointer_cast<T>(root)) found.push_back(typed);
        for (const auto& child : root->subviews()) {
            auto below = viewsIn<T>(child);
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }
};

// The lease's installment agreement from its selector to its cancellation:
// the monthly tile, the agreement's terms, its document in the viewer, one
// signing, the confirmation back to the root; the agreements of the line
// then show it pending first, and its Cancel, once confirmed, cancels it once.
TEST_F(LeaseAgreementsEndToEnd, TheInstallmentAgreementIsSignedShownPendingAndCancelled) {
    auto agreement = openInstallmentAgreement();
    ASSERT_TRUE(agreement);
    const auto entity = agreement->presenter()->subscriptionContractEntity();
    ASSERT_TRUE(entity && entity->contracts.at(0).PPOContractDetails);
    const auto& terms = *entity->contracts.at(0).PPOContractDetails;
    for (const std::string& text : std::vector<std::string>{
             "Testphone 12", "12 " + getLocalizedString("Account.Summary.Months"), "$40.04",
             terms.firstInstallmentDueDate, terms.lastInstallmentDueDate}) {
        EXPECT_TRUE(shows(text)) << text;
    }
    EXPECT_TRUE(UIDriver::findText(window_, "$39.64", platform::TextMatch::contains)) << "the sales tax";

    // The terms in the viewer; closing it comes back to the agreement.
    auto link = UIDriver::findText<platform::TextView>(window_, getLocalizedString("Installment.Agreement.Terms.Conditions.Text"));
    ASSERT_TRUE(link);
    ASSERT_TRUE(UIDriver::tapLink(link.view, "").ok()) << UIDriver::lastResult().reason();
    auto preview = waitForTop<platform::DocumentPreviewController>();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->file().filename().string().ends_with("loancontractagreements.pdf")) << preview->file();
    const auto mode = std::filesystem::status(preview->file()).permissions() & std::filesystem::perms::all;
    EXPECT_EQ(mode, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write) << "an owner-only file";
    ASSERT_TRUE(UIDriver::goBack(stack()).ok()) << UIDriver::lastResult().reason();
    loop_->runUntilIdle();
    waitFor([&] { return stack()->topViewController() == agreement && shows(getLocalizedString("Agree")); });
    ASSERT_EQ(stack()->topViewController(), agreement);

    const int signings = sandbox_->requestCount("POST", contractBase() + "/loan");
    ASSERT_TRUE(UIDriver::tapText(window_, getLocalizedString("Agree")).ok()) << UIDriver::lastResult().reason();
    // The confirmation follows the signing's answer on the application's clock:
    // the wait lets that clock run as a person's wait would.
    const auto accepted = getLocalizedString("Installment.Agreement.Accepted.Title");
    for (int turn = 0; turn < 80 && !step([&] { return shows(accepted); }); ++turn) {
    }
    ASSERT_TRUE(shows(accepted)) << "no confirmation after the signing";
    EXPECT_EQ(sandbox_->requestCount("POST", contractBase() + "/loan"), signings + 1);
    ASSERT_TRUE(UIDriver::tapText(window_, getLocalizedString("Ok")).ok()) << UIDriver::lastResult().reason();
    loop_->runUntilIdle();
    EXPECT_EQ(stack()->viewControllers().size(), 1u) << "OK goes back to the root";

    // The agreements of the line, from its card: the pending one first.
    chooseFromMore("Alex's phone", "View agreements");
    std::shared_ptr<platform::ViewController> agreements = waitForTop<ZuvaViewAgreementsViewController>();
    ASSERT_TRUE(agreements);
    waitFor([&] { return showsPendingBlock(); });
    EXPECT_TRUE(showsPendingBlock());

    // The pending block's Cancel asks first; Yes cancels once.
    const auto cancel = UIDriver::findText<platform::Button>(window_, getLocalizedString("Cancel"));
    ASSERT_TRUE(cancel) << cancel.result.reason();
    ASSERT_TRUE(UIDriver::tapButton(cancel.view).ok()) << UIDriver::lastResult().reason();
    waitForText(getLocalizedString("Yes"));
    const int cancels = sandbox_->requestCount("PUT", contractBase() + "/loan");
    ASSERT_TRUE(UIDriver::tapText(window_, getLocalizedString("Yes")).ok()) << UIDriver::lastResult().reason();
    tapAlert();
    EXPECT_EQ(sandbox_->requestCount("PUT", contractBase() + "/loan"), cancels + 1);
    waitFor([&] { return stack()->topViewController() == agreements; });
    ASSERT_EQ(stack()->topViewController(), agreements);
    // The agreements load again from the gateway (the cancellation dropped the cached ones).
    waitFor([&] { return !showsPendingBlock(); });
    EXPECT_FALSE(showsPendingBlock()) << "the pending block is gone";
}

// The agreement's questions and answers open in the in-app web view; back
// comes to the agreement.
TEST_F(LeaseAgreementsEndToEnd, TheAgreementsQuestionsOpenInTheWebView) {
    auto agreement = openInstallmentAgreement();
    ASSERT_TRUE(agreement);
    ASSERT_TRUE(UIDriver::tapText(window_, getLocalizedString("ZuvaLease.FAQs")).ok()) << UIDriver::lastResult().reason();
    auto web = waitForTop<WebViewController>();
    ASSERT_TRUE(web);
    ASSERT_TRUE(web->url());
    EXPECT_TRUE(web->url()->ends_with("/web/zuva/lease-faqs")) << *web->url();
    ASSERT_TRUE(UIDriver::goBack(stack()).ok()) << UIDriver::lastResult().reason();
    waitFor([&] { return stack()->topViewController() == agreement; });
    EXPECT_EQ(stack()->topViewController(), agreement);
}

// A line whose one lease can only be paid off: its card's purchase options
// open the buyout in place of the selector, with the lease's figures.
TEST_F(LeaseAgreementsEndToEnd, APayoffOnlyLeaseOpensTheBuyoutInPlaceOfTheSelector) {
    chooseFromMore("Jordan's phone", "Purchase options");
    auto screen = waitForTop<ZuvaBuyoutViewController>();
    ASSERT_TRUE(screen);
    waitForText("$313.93");
    EXPECT_TRUE(shows("$313.93")) << "the lease's payoff with its tax";
    EXPECT_TRUE(shows("$290.00"));
    const auto& shown = stack()->viewControllers();
    EXPECT_EQ(shown.size(), 2u) << "the selector gave its place to the buyout";
    for (const auto& screenShown : shown) {
        EXPECT_FALSE(std::dynamic_pointer_cast<ZuvaAgreementSelectorViewController>(screenShown));
    }
}

// The end-of-lease preference: NOT_SET stored, BUY picked and saved once as
// INTERESTED for lease 1; the confirmation closes the screen, and the screen
// opened again marks BUY.
TEST_F(LeaseAgreementsEndToEnd, TheLeasePreferenceIsSavedAndShownAgain) {
    const std::string path = std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions/" + kPhoneLine +
                             "/zuva-preference";
    chooseFromMore("Alex's phone", "Purchase preference");
    auto screen = waitForTop<ZuvaLeaseViewController>();
    ASSERT_TRUE(screen);
    waitForText(getLocalizedString("ZuvaLease.Buy"));
    ASSERT_TRUE(UIDriver::tapText(window_, getLocalizedString("ZuvaLease.Buy")).ok()) << UIDriver::lastResult().reason();
    loop_->runUntilIdle();
    auto save = screen->zuvaTableViewManager()->button();
    ASSERT_TRUE(save && save->isEnabled());
    ASSERT_TRUE(UIDriver::tapButton(save).ok());
    tapAlert();
    EXPECT_EQ(sandbox_->requestCount("PUT", path), 1);
    EXPECT_EQ(leaseInSandbox()["zuvaPurchasePreferenceInd"], "INTERESTED");
    EXPECT_EQ(stack()->viewControllers().size(), 1u) << "the screen leaves";

    chooseFromMore("Alex's phone", "Purchase preference");
    auto again = waitForTop<ZuvaLeaseViewController>();
    ASSERT_TRUE(again);
    waitFor([&] { return !again->zuvaTableViewManager()->data().empty(); });
    const auto sections = again->zuvaTableViewManager()->data();
    ASSERT_FALSE(sections.empty());
    std::shared_ptr<veltroui::ListRowItem> buy;
    for (const auto& item : sections.front().listRowItems) {
        if (item->id == "BUY") buy = item;
    }
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->style, veltroui::ListRowStyle::style4) << "the stored choice is marked";
}

// A document the Sandbox refuses: the viewer says it is not available.
TEST_F(LeaseAgreementsEndToEnd, ARefusedDocumentIsNotAvailable) {
    // The server holds no agreement document of the account.
    sandbox_->documents().update(kAccount, "contracts", [](nlohmann::json& contracts) { contracts.erase("agreements"); });
    auto viewer = std::dynamic_pointer_cast<AgreementsViewController>(Utils::getStoryboardInitialViewController("Agreements"));
    ASSERT_TRUE(viewer);
    viewer->setContractID("CT-100000001-01");
    stack()->pushViewController(viewer, false);
    waitFor([&] { return viewer->statusLabel() && !viewer->statusLabel()->isHidden(); });
    EXPECT_EQ(viewer->statusLabel()->text(), getLocalizedString("Account.Agreement.Not.Available"));
}

// Lease 1 paid off from the purchase options with an answer held past its
// time-out: nobody knows whether it was paid off, the buyout closes, and the
// options read the line's contracts again, so they offer what the Sandbox now
// says is left: the lease is closed, and the watch's loan alone stays, its
// $80.00 shown in its own section.
TEST_F(LeaseAgreementsEndToEnd, AfterAPayoffOfUnknownOutcomeTheOptionsOfferWhatIsLeftToPay) {
    chooseFromMore("Alex's phone", "Purchase options");
    auto selector = waitForTop<ZuvaAgreementSelectorViewController>();
    ASSERT_TRUE(selector);
    const auto leaseTiles = [&] {
        std::vector<std::shared_ptr<ContractPaymentOptionsView>> tiles;
        waitFor([&] {
            auto sections = viewsIn<veltroui::ExpandableView>(selector->stackView());
            if (sections.size() != 2) return false;
            if (!sections[0]->isExpanded()) sections[0]->toggle();
            tiles = viewsIn<ContractPaymentOptionsView>(sections[0]);
            return tiles.size() == 2;
        });
        return tiles;
    };
    auto tiles = leaseTiles();
    ASSERT_EQ(tiles.size(), 2u);
    ASSERT_EQ(tiles[0]->titleLabel()->text(), getLocalizedString("Purchase.Options.FullPrice.Title"));
    EXPECT_EQ(tiles[0]->amountLabel()->text(), "$480.50");
    ASSERT_TRUE(UIDriver::tap(tiles[0]).ok()) << UIDriver::lastResult().reason();
    ASSERT_TRUE(UIDriver::tapButton(selector->presenter()->nextButton).ok()) << UIDriver::lastResult().reason();
    auto buyout = waitForTop<ZuvaBuyoutViewController>();
    ASSERT_TRUE(buyout);
    auto presenter = buyout->zuvaBuyoutPresenter();
    waitFor([&] { return presenter->authorizeButton && presenter->authorizeButton->isEnabled(); });

    const auto replaced = PostTimeOutOnTheClock::install("/payoff");
    sandbox::Fault slow;
    slow.method = "POST";
    slow.path = std::string("/api/digital/pay/accounts/") + kAccount + "/subscriptions/" + kPhoneLine + "/payoff";
    slow.delayMs = 10 * 60 * 1000;
    slow.times = 1;
    sandbox_->addFault(slow);
    ASSERT_TRUE(UIDriver::tapButton(presenter->authorizeButton).ok()) << UIDriver::lastResult().reason();
    loop_->runUntilIdle();
    ASSERT_TRUE(UIDriver::tapText(window_, getLocalizedString("Billing.QuickPay.Authorize")).ok())
        << UIDriver::lastResult().reason();
    waitFor([] { return PostTimeOutOnTheClock::installed()->posts() == 1; });
    loop_->advance(90.0);  // a payment's own time-out
    std::shared_ptr<platform::AlertController> alert;
    waitFor([&] { return static_cast<bool>(alert = std::dynamic_pointer_cast<platform::AlertController>(topMost())); });
    platform::HttpTransport::setShared(replaced);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message().value_or(""), getLocalizedString("Billing.MakePayment.OutcomeUnknown"));
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alert->actions().front()->title()).ok());
    loop_->runUntilIdle();

    ASSERT_EQ(waitForTop<ZuvaAgreementSelectorViewController>(), selector);
    std::vector<std::shared_ptr<veltroui::ExpandableView>> sections;
    waitFor([&] {
        sections = viewsIn<veltroui::ExpandableView>(selector->stackView());
        return sections.size() == 1 && showsIn(sections[0], "Testwatch");
    });
    ASSERT_EQ(sections.size(), 1u) << "the lease paid off is no longer offered";
    EXPECT_TRUE(showsIn(sections[0], "Testwatch"));
    tiles = viewsIn<ContractPaymentOptionsView>(sections[0]);
    ASSERT_EQ(tiles.size(), 1u) << "a loan is only paid off";
    EXPECT_EQ(tiles[0]->amountLabel()->text(), "$80.00") << "what is left of the watch's loan";
    EXPECT_EQ(stack()->topViewController(), selector) << "no payoff opened that nobody chose";
}

} // namespace lease_agreements_end_to_end_tests
} // namespace veltro::testing
