#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentView.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentViewController.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/SystemLog.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodCreditRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "Sandbox/AccountDocuments.hpp"
#include "VeltroCommon/Domain/Cache/DiskCache.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "tests/EndToEnd/AppShellEndToEnd.hpp"

namespace veltro::testing {
namespace wallet_end_to_end_tests {

using platform::UIDriver;
using MethodList = std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>;

constexpr const char* kWalletAccount = "100000351";
constexpr const char* kCardNumber = "5555555555554444";
constexpr const char* kSecurityCode = "846";

// The wallet of account 100000351 (signed in as "wallet1") over the Sandbox,
// with the QA log written to a file in the documents folder.
class WalletEndToEnd : public SandboxEndToEnd {
protected:
    void SetUp() override {
        SandboxEndToEnd::SetUp();
        VeltroCommon::shared()->setIsDebugMode(true);
        std::filesystem::create_directories(platform::AppContainer::documentsDirectory());
        const auto logFile = platform::AppContainer::documentsDirectory() / "qa-wallet.log";
        auto append = [logFile, mutex = std::make_shared<std::mutex>()](std::string_view line) {
            std::lock_guard lock(*mutex);
            std::ofstream(logFile, std::ios::app) << line << '\n';
        };
        platform::Console::setSink(append);
        platform::SystemLog::setSink(append);

        signInDevice();
        if (HasFatalFailure()) return;
        signInUser("wallet1");
        if (HasFatalFailure()) return;

        registerAppScreens();
        window_ = std::make_shared<platform::Window>();
        opener_ = std::make_shared<AppBaseViewController>();
        opener_->setPresenterObject(std::make_shared<AppBasePresenter>());
        stack_ = platform::NavigationController::make(opener_);
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
    }
    void TearDown() override {
        platform::Console::setSink(nullptr);
        platform::SystemLog::setSink(nullptr);
        platform::Storyboard::unregisterAll();
        SandboxEndToEnd::TearDown();
    }

    // The wallet as a row of the Billing tab opens it, once its rows are built.
    void openWallet() {
        auto row = veltroui::ListRowItem::make(
            {.id = "PAYMENT_METHOD_MANAGE", .action = rizirara::Action::NAV, .actionURI = "PAYMENT_METHOD_MANAGE"});
        ASSERT_TRUE(ActionHandler::execute(row, opener_));
        loop_->runUntilIdle();
        wallet_ = std::dynamic_pointer_cast<ManagePaymentViewController>(stack_->topViewController());
        ASSERT_TRUE(wallet_);
        waitFor([&] { return !rowIds().empty(); });
    }
    std::shared_ptr<ManagePaymentPresenter> presenter() const { return wallet_->presenter(); }
    std::vector<std::shared_ptr<veltroui::ExpandableView>> rows() const {
        std::vector<std::shared_ptr<veltroui::ExpandableView>> found;
        for (const auto& view : wallet_->stackView()->arrangedSubviews()) {
            if (auto row = std::dynamic_pointer_cast<veltroui::ExpandableView>(view)) found.push_back(row);
        }
        return found;
    }
    std::vector<std::string> rowIds() const {
        std::vector<std::string> ids;
        for (const auto& row : rows()) ids.push_back(row->id());
        return ids;
    }
    // A tap on the row's summary.
    void open(const std::string& id) {
        for (const auto& row : rows()) {
            if (row->id() != id) continue;
            ASSERT_TRUE(UIDriver::tap(row->headerStackView()).ok()) << UIDriver::lastResult().reason();
            loop_->runUntilIdle();
            ASSERT_TRUE(row->isExpanded()) << id;
            return;
        }
        FAIL() << "no row " << id;
    }
    std::shared_ptr<ManagePaymentView> fields(const std::string& id) const { return presenter()->recordFor(id); }
    void type(const std::shared_ptr<ValidatingField>& field, const std::string& text) {
        ASSERT_TRUE(UIDriver::replaceText(field, text).ok()) << UIDriver::lastResult().reason();
        loop_->runUntilIdle();
    }
    std::shared_ptr<platform::AlertController> shownAlert() const {
        return std::dynamic_pointer_cast<platform::AlertController>(wallet_->presentedViewController());
    }
    // Taps the alert's button, then lets the request, the two-second notice
    // and the reload that follow run on the screen's clock until `done`.
    void answerAlert(const std::string& title, const std::function<bool()>& done) {
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "no alert for " << title;
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, title).ok()) << UIDriver::lastResult().reason();
        settle(done);
    }
    void settle(const std::function<bool()>& done) {
        for (int turn = 0; turn < 80 && !step(done, 0.5); ++turn) {
        }
        ASSERT_TRUE(done());
        loop_->runUntilIdle();
    }
    MethodList storedMethods() {
        Outcome<MethodList> methods;
        rizirara::PaymentMethodInteractorImpl().getPaymentMethods(methods.receive(), methods.fail(), nullptr);
        waitFor(methods);
        EXPECT_TRUE(methods.value) << methods.code();
        return methods.value.value_or(MethodList{});
    }
    static std::shared_ptr<rizirara::PaymentMethodEntity> find(const MethodList& methods, const std::string& id) {
        for (const auto& method : methods) {
            if (method->id == id) return method;
        }
        return nullptr;
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<AppBaseViewController> opener_;
    std::shared_ptr<platform::NavigationController> stack_;
    std::shared_ptr<ManagePaymentViewController> wallet_;
};

TEST_F(WalletEndToEnd, AutomaticAndPrimaryMethodsComeFirstThenThePlainOnesInTheServersOrder) {
    // The server lists: plain, automatic, plain (without flags), primary.
    openWallet();
    EXPECT_EQ(rowIds(), (std::vector<std::string>{"PM-100000351-2", "PM-100000351-4", "PM-100000351-1", "PM-100000351-3"}));
    for (const char* shown : {"Autopay checking", "Everyday card", "Travel card", "Spare card", "••••1881"}) {
        EXPECT_TRUE(UIDriver::findText(window_, shown)) << shown;
    }
    EXPECT_FALSE(UIDriver::findText(window_, "****", platform::TextMatch::contains)) << "only the last four digits show";
}

// A card added with its whole number shows its last four digits; editing and
// saving the card without flags reaches the server; no file holds the number or code.
TEST_F(WalletEndToEnd, ACardIsEditedAndSavedWithoutLeavingItsNumberBehind) {
    Outcome<std::string> added;
    rizirara::PaymentMethodInteractorImpl().submitPaymentMethod(
        std::make_shared<rizirara::PaymentMethodCreditRequestEntity>(rizirara::PaymentType::CreditCard, kCardNumber,
                                                                     "10/30", "WREN WALLETSON", std::string("New card"),
                                                                     false, false, "62701", kSecurityCode, true),
        added.receive(), added.fail(), nullptr);
    waitFor(added);
    ASSERT_TRUE(added.value) << added.code();
    openWallet();
    EXPECT_EQ(rowIds().back(), *added.value);
    EXPECT_TRUE(UIDriver::findText(window_, "••••4444"));

    const std::string spare = "PM-100000351-3";
    open(spare);
    auto row = fields(spare);
    ASSERT_TRUE(row && row->zipCode && row->nickname && row->creditCardOwnershipView);
    type(row->nickname, "Backup card");
    type(row->zipCode, "30301");
    EXPECT_FALSE(row->saveButton->isEnabled()) << "the ownership question is still open";
    ASSERT_TRUE(UIDriver::selectSegment(row->creditCardOwnershipView->optionSelector(), 0).ok());
    loop_->runUntilIdle();
    ASSERT_TRUE(row->saveButton->isEnabled());
    ASSERT_TRUE(UIDriver::tapButton(row->saveButton).ok()) << UIDriver::lastResult().reason();
    settle([&] { return UIDriver::findText(window_, "Backup card") && !presenter()->expandedId(); });

    auto saved = find(storedMethods(), spare);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->nickname, "Backup card");
    EXPECT_EQ(saved->zip, "30301");
    EXPECT_EQ(saved->expDate, "04/28");
    EXPECT_EQ(saved->isCardAOOwned, rizirara::CardAOOwned::isTrue);
    EXPECT_NE(saved->isPrimary, true);

    expectNoFileHolds(kCardNumber);
    expectNoFileHoldsCode(kSecurityCode);
}

TEST_F(WalletEndToEnd, ACardWithAScheduledPaymentIsKeptUntilThePaymentIsMadeThenRemoved) {
    const std::string travel = "PM-100000351-1";
    openWallet();
    open(travel);
    ASSERT_TRUE(UIDriver::tapButton(fields(travel)->removeButton).ok()) << UIDriver::lastResult().reason();
    loop_->runUntilIdle();
    auto refused = shownAlert();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message(), getLocalizedString("Billing.Payment.Arrangement.Delete"));
    answerAlert(getLocalizedString("OK"), [&] { return !shownAlert(); });
    EXPECT_TRUE(find(storedMethods(), travel)) << "nothing was removed";

    // The scheduled payment is made; back on the wallet, the card can go.
    ASSERT_TRUE(sandbox_->documents().update(kWalletAccount, "billing", [](nlohmann::json& document) {
        nlohmann::json left = nlohmann::json::array();
        for (const auto& payment : document["futurePayments"]) {
            if (payment.value("paymentType", "") != "SCHEDULED") left.push_back(payment);
        }
        document["futurePayments"] = left;
    }));
    // The stored list of payments to come has run out meanwhile.
    DiskCache().clean();
    const auto before = rows().front();
    wallet_->viewWillAppear(false);
    // The page is built again once every load has answered.
    waitFor([&] { return !rows().empty() && rows().front() != before; });
    ASSERT_TRUE(presenter()->futurePayments());
    EXPECT_EQ(presenter()->futurePayments()->size(), 1u);
    open(travel);
    ASSERT_TRUE(UIDriver::tapButton(fields(travel)->removeButton).ok()) << UIDriver::lastResult().reason();
    loop_->runUntilIdle();
    auto confirm = shownAlert();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->alertTitle(), getLocalizedString("ManagePayment.RemovePaymentMethodWarningTitle"));
    answerAlert(getLocalizedString("ManagePayment.Delete.Title"), [&] { return rowIds().size() == 3u; });
    EXPECT_EQ(rowIds(), (std::vector<std::string>{"PM-100000351-2", "PM-100000351-4", "PM-100000351-3"}));
    EXPECT_FALSE(find(storedMethods(), travel));
}

} // namespace wallet_end_to_end_tests
} // namespace veltro::testing
