#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/Agreement Selector/ZuvaAgreementSelectorPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/Agreement Selector/ZuvaAgreementSelectorViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/Custom Views/ContractPaymentOptionsView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/Installment Agreement/ZuvaInstallmentAgreementPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/Installment Agreement/ZuvaInstallmentAgreementViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "Platform/UI/AlertController.hpp"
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
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "tests/EndToEnd/AppShellEndToEnd.hpp"

namespace veltro::testing {
namespace lease_agreements_end_to_end_tests {

using json = nlohmann::json;
using platform::UIDriver;

constexpr const char* kAccount = "100000001";
constexpr const char* kPhoneLine = "SUB-100000001-01";

// The owner of account 100000001 on line 1, whose lease 1 (Testphone 12) can
// be paid off or turned into an installment agreement and whose loan 2
// (Testwatch) can be paid off. Each screen is opened as its action opens it.
class LeaseAgreementsEndToEnd : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        signInUser("owner1");
        if (HasFatalFailure()) return;
        useShippedTexts(VELTRO_SHIPPED_RESOURCES, resources_);
        rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo(kPhoneLine, "5555550100", "ITEM-100000001-01");
        registerAppScreens();
        window_ = std::make_shared<platform::Window>();
        stack_ = platform::NavigationController::make(std::make_shared<platform::ViewController>());
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
    }
    void TearDown() override {
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }

    // The screen of an action id or link, as the action handler opens it.
    template <typename Screen>
    std::shared_ptr<Screen> openAction(const std::string& action,
                                       std::optional<std::map<std::string, std::string>> parameters = std::nullopt) {
        const auto storyboard = ActionHandler::getStoryboard(action);
        EXPECT_TRUE(storyboard) << action;
        if (!storyboard) return nullptr;
        auto screen = std::dynamic_pointer_cast<Screen>(Utils::getStoryboardInitialViewController(*storyboard));
        EXPECT_TRUE(screen) << *storyboard;
        if (!screen) return nullptr;
        screen->setActionHandlerQueryParameters(std::move(parameters));
        stack_->pushViewController(screen, false);
        loop_->runUntilIdle();
        return screen;
    }
    template <typename Screen>
    std::shared_ptr<Screen> waitForTop() {
        std::shared_ptr<Screen> top;
        waitFor([&] { return static_cast<bool>(top = std::dynamic_pointer_cast<Screen>(stack_->topViewController())); });
        return top;
    }
    bool shows(const std::string& text) const { return static_cast<bool>(UIDriver::findText(window_, text)); }
    void waitForText(const std::string& text) {
        waitFor([&] { return shows(text); });
    }
    std::shared_ptr<platform::AlertController> shownAlert() const {
        auto top = stack_->topViewController();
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
        for (const auto& label : viewsIn<platform::Label>(stack_->topViewController()->view())) {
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

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<platform::NavigationController> stack_;
};

// The lease's installment agreement from its selector to its cancellation:
// the monthly tile, the agreement's terms, its document in the viewer, one
// signing, the confirmation back to the root; the agreements of the line
// then show it pending first, and the cancel link's question cancels it once.
TEST_F(LeaseAgreementsEndToEnd, TheInstallmentAgreementIsSignedShownPendingAndCancelled) {
    auto selector = openAction<ZuvaAgreementSelectorViewController>("ZUVA_CTA");
    ASSERT_TRUE(selector);
    std::vector<std::shared_ptr<veltroui::ExpandableView>> sections;
    waitFor([&] {
        sections = viewsIn<veltroui::ExpandableView>(selector->stackView());
        return sections.size() == 2;
    });
    ASSERT_EQ(sections.size(), 2u) << "the lease and the loan";
    sections[0]->toggle();
    auto tiles = viewsIn<ContractPaymentOptionsView>(sections[0]);
    ASSERT_EQ(tiles.size(), 2u);
    ASSERT_TRUE(UIDriver::tap(tiles[1]).ok()) << UIDriver::lastResult().reason();
    ASSERT_TRUE(UIDriver::tapButton(selector->presenter()->nextButton).ok()) << UIDriver::lastResult().reason();

    auto agreement = waitForTop<ZuvaInstallmentAgreementViewController>();
    ASSERT_TRUE(agreement);
    waitForText(getLocalizedString("Agree"));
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
    ASSERT_TRUE(UIDriver::goBack(stack_).ok()) << UIDriver::lastResult().reason();
    loop_->runUntilIdle();
    waitFor([&] { return stack_->topViewController() == agreement && shows(getLocalizedString("Agree")); });
    ASSERT_EQ(stack_->topViewController(), agreement);

    const int signings = sandbox_->requestCount("POST", contractBase() + "/loan");
    ASSERT_TRUE(UIDriver::tapText(window_, getLocalizedString("Agree")).ok()) << UIDriver::lastResult().reason();
    waitForText(getLocalizedString("Installment.Agreement.Accepted.Title"));
    EXPECT_EQ(sandbox_->requestCount("POST", contractBase() + "/loan"), signings + 1);
    ASSERT_TRUE(UIDriver::tapText(window_, getLocalizedString("Ok")).ok()) << UIDriver::lastResult().reason();
    loop_->runUntilIdle();
    EXPECT_EQ(stack_->viewControllers().size(), 1u) << "OK goes back to the root";

    // The agreements of the line: the pending one first.
    auto agreements = openAction<AppBaseViewController>("AGREEMENT");
    ASSERT_TRUE(agreements);
    waitFor([&] { return showsPendingBlock(); });
    EXPECT_TRUE(showsPendingBlock());

    // The cancel link asks the same question as the block's Cancel; Yes cancels once.
    openAction<AppBaseViewController>("https://www.veltro.example/app/zuvacancel?sequencenumber=1",
                                      std::map<std::string, std::string>{{"sequencenumber", "1"}});
    waitForText(getLocalizedString("Yes"));
    const int cancels = sandbox_->requestCount("PUT", contractBase() + "/loan");
    ASSERT_TRUE(UIDriver::tapText(window_, getLocalizedString("Yes")).ok()) << UIDriver::lastResult().reason();
    tapAlert();
    EXPECT_EQ(sandbox_->requestCount("PUT", contractBase() + "/loan"), cancels + 1);
    waitFor([&] { return stack_->topViewController() == agreements; });
    ASSERT_EQ(stack_->topViewController(), agreements);
    // The agreements load again from the gateway (the cancellation dropped the cached ones).
    waitFor([&] { return !showsPendingBlock(); });
    EXPECT_FALSE(showsPendingBlock()) << "the pending block is gone";
}

// The end-of-lease preference: NOT_SET stored, BUY picked and saved once as
// INTERESTED for lease 1; the confirmation closes the screen, and the screen
// opened again marks BUY.
TEST_F(LeaseAgreementsEndToEnd, TheLeasePreferenceIsSavedAndShownAgain) {
    const std::string path = std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions/" + kPhoneLine +
                             "/zuva-preference";
    auto screen = openAction<ZuvaLeaseViewController>("ZUVA_PREFERENCE");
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
    EXPECT_EQ(stack_->viewControllers().size(), 1u) << "the screen leaves";

    auto again = openAction<ZuvaLeaseViewController>("ZUVA_PREFERENCE");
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
    auto viewer = std::dynamic_pointer_cast<AgreementsViewController>(Utils::getStoryboardInitialViewController("Agreements"));
    ASSERT_TRUE(viewer);
    viewer->setContractID("CT-100000001-01");
    stack_->pushViewController(viewer, false);
    waitFor([&] { return viewer->statusLabel() && !viewer->statusLabel()->isHidden(); });
    EXPECT_EQ(viewer->statusLabel()->text(), getLocalizedString("Account.Agreement.Not.Available"));
}

} // namespace lease_agreements_end_to_end_tests
} // namespace veltro::testing
