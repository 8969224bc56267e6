/*
 * Drives the paperless-billing management screens with simulated taps on one navigation stack,
 * starting from an account whose fixture data has been rewritten to be enrolled by e-mail. The
 * fixture pushes the management screen once, and both tests walk on from it, waiting for a screen
 * of the expected type and then for its rows before tapping. Outcomes are judged by reading the
 * settings back through an interactor of their own, so a confirmation page alone does not pass a
 * test. Storyboards must be registered before the first screen is built, and the registry is
 * emptied again at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillLanguageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoiceViewController.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Ebill/EBillEntity.hpp"
#include "Rizirara/Domain/Ebill/EBillInteractorImpl.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

namespace veltro::testing {
namespace paperless_settings_tests {

using platform::UIDriver;

// Account 100000001 over the Sandbox, enrolled in paperless billing by e-mail
// with bills in English and the automatic-payment discount, managed from a
// stack whose root is a plain screen.
class PaperlessSettingsEndToEnd : public DeviceSessionEndToEnd {
protected:
    // Edits a private copy of the fixtures, so the shared ones stay as they are for other tests.
    // The returned options point at the copy.
    sandbox::SandboxOptions sandboxOptions() const override {
        sandbox::SandboxOptions options;
        const auto copy = platform::AppContainer::root() / "paperless-fixtures";
        // A copy left by an earlier test must go first: a recursive copy without an overwrite
        // option reports an error on files that already exist.
        std::filesystem::remove_all(copy);
        std::filesystem::copy(options.fixturesDir, copy, std::filesystem::copy_options::recursive);
        const auto billingFile = copy / "gateway" / "accounts" / "100000001" / "billing.json";
        std::ifstream in(billingFile);
        auto billing = nlohmann::json::parse(in);
        in.close();
        billing["financialStatus"]["aslAccount"] = true;
        billing["ebill"]["billDeliveryType"] = "eBill";
        billing["ebill"]["billLanguage"] = "ENGLISH";
        billing["ebill"]["eBillOptions"] = {{"eBillDeliveryMethod", "Email"}, {"emailId", "alex.ng@example.com"}};
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the options naming the folder are returned. The reader was closed
        // above because this reopens and truncates the same file.
        std::ofstream(billingFile) << billing.dump(2);
        options.fixturesDir = copy;
        return options;
    }

    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        // Registration starts from an empty registry, whatever an earlier test left in it. It has
        // to come before the "EBill" lookup below.
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        // The Sandbox's campaign has been seen already: nothing covers the screens.
        platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        window_ = std::make_shared<platform::Window>();
        stack_ = platform::NavigationController::make(std::make_shared<platform::ViewController>());
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
        manage_ = std::dynamic_pointer_cast<EBillViewController>(Utils::getStoryboardInitialViewController("EBill"));
        // A failure here ends the set-up and the test body is skipped, but TearDown still runs.
        ASSERT_TRUE(manage_);
        stack_->pushViewController(manage_, false);
        waitForRows(*manage_);
    }
    void TearDown() override {
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }

    // Polls until the screen has a table manager holding at least one section. The manager is
    // fetched anew on each poll, and a null one counts as not ready yet.
    void waitForRows(const ListRowViewController& screen) {
        waitFor([&] {
            auto manager = screen.tableViewManager();
            return manager && !manager->data().empty();
        });
    }
    // Taps the screen's row with the id (and title, when given) as a person would.
    void tapRow(const ListRowViewController& screen, const std::string& id, const std::string& title = {}) {
        // Searches section by section and taps the first match only; the second row of the first
        // section, for example, becomes the index path {0, 1}.
        const auto sections = screen.tableViewManager()->data();
        for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
            for (int r = 0; r < static_cast<int>(sections[s].listRowItems.size()); ++r) {
                const auto& row = sections[s].listRowItems[r];
                // The id is always compared, so an empty id matches only rows whose own id is
                // empty. An empty title, in contrast, accepts whatever title the row has.
                if (row->id != id || (!title.empty() && row->displayTitle() != title)) continue;
                const auto result = UIDriver::selectRow(screen.tableView(), platform::IndexPath{s, r});
                ASSERT_TRUE(result.ok()) << result.reason();
                loop_->runUntilIdle();
                return;
            }
        }
        // Reached only when no row matched. The failure returns from this helper alone, so the
        // calling test carries on to its next statement.
        FAIL() << "no row " << id;
    }
    // Each poll casts the top screen again, so the result is null while a screen of another type
    // is on top. Callers assert on it before use.
    template <typename Screen>
    std::shared_ptr<Screen> waitForTop() {
        std::shared_ptr<Screen> top;
        waitFor([&] { return static_cast<bool>(top = std::dynamic_pointer_cast<Screen>(stack_->topViewController())); });
        return top;
    }
    // Takes the text's key, not the text itself, and looks among buttons only, so a label or row
    // with the same wording is not tapped.
    void tapButton(const std::string& key) {
        auto button = UIDriver::findText<platform::Button>(window_, getLocalizedString(key));
        ASSERT_TRUE(button) << key;
        ASSERT_TRUE(UIDriver::tapButton(button.view).ok()) << UIDriver::lastResult().reason();
        loop_->runUntilIdle();
    }
    // The settings as the Sandbox holds them now.
    std::shared_ptr<rizirara::EBillEntity> storedSettings() {
        Outcome<std::shared_ptr<rizirara::EBillEntity>> outcome;
        // Both callbacks count a call, so an error is recorded as an answer too; the value then
        // stays empty and the method returns null.
        rizirara::EBillInteractorImpl().getEbill(
            [&](std::shared_ptr<rizirara::EBillEntity> settings) {
                ++outcome.calls;
                outcome.value = settings;
            },
            [&](std::shared_ptr<ErrorEntity> error) {
                ++outcome.calls;
                outcome.error = error;
            },
            [](std::function<void()> work) { work(); });
        // The callbacks refer to the local outcome, which is why the answer is awaited before
        // returning.
        waitFor(outcome);
        return outcome.value.value_or(nullptr);
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<platform::NavigationController> stack_;
    // Kept so that a test can check it has come back to this very screen, not to a new one of the
    // same type.
    std::shared_ptr<EBillViewController> manage_;
};

// Manage: the language screen, Spanish, the consent agreed; back on the
// paperless-billing screen Save sends it and the bill language is Spanish.
TEST_F(PaperlessSettingsEndToEnd, SpanishWithConsentChangesTheBillLanguage) {
    tapRow(*manage_, "LANGUAGE");
    auto language = waitForTop<EBillLanguageViewController>();
    ASSERT_TRUE(language);
    waitForRows(*language);
    // Language rows are told apart by their title here, with an empty id.
    tapRow(*language, "", getLocalizedString("EBill.Language.Spanish"));
    auto consent = waitForTop<SpanishInvoiceViewController>();
    ASSERT_TRUE(consent);
    waitForRows(*consent);
    EXPECT_TRUE(UIDriver::findText(window_, getLocalizedString("EBill.Spanish.Invoice.Disclaimer")));
    tapButton("EBill.Spanish.Agree");
    // Compares the object, not just the type: agreeing must return to the screen that was opened
    // first, since Save is then tapped there.
    ASSERT_EQ(waitForTop<EBillViewController>(), manage_);
    waitForRows(*manage_);
    tapButton("Save");
    ASSERT_TRUE(waitForTop<ConfirmationEBillViewController>());
    auto stored = storedSettings();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->billLanguage, rizirara::EBillEntity::Language::spanish);
    // Changing the language must leave the enrolment itself in place.
    EXPECT_TRUE(stored->isEnrolledInEBill());
}

// Manage: cancel, the detailed paper statement, Save; the discount warning
// shows and Continue sends it: the account is back on paper bills.
TEST_F(PaperlessSettingsEndToEnd, CancellingWithTheWarningReturnsToPaper) {
    tapRow(*manage_, "CANCEL_EBILL");
    auto cancel = waitForTop<CancelEBillViewController>();
    ASSERT_TRUE(cancel);
    waitForRows(*cancel);
    // Save belongs to the single-select manager, so it is reached through that manager and not by
    // its text.
    auto save = cancel->singleSelectManager()->rightButton();
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->isEnabled()) << "the plain paper statement shows as chosen";
    tapRow(*cancel, "DETAILED_BILL");
    EXPECT_TRUE(UIDriver::findText(window_, "Detailed paper bill: $2.00 a month"));
    ASSERT_TRUE(cancel->singleSelectManager()->rightButton()->isEnabled());
    ASSERT_TRUE(UIDriver::tapButton(cancel->singleSelectManager()->rightButton()).ok());
    loop_->runUntilIdle();
    std::shared_ptr<platform::AlertController> alert;
    // The warning is presented over the cancel screen and is not pushed on the stack, so waiting
    // for the top screen would not find it.
    waitFor([&] { return static_cast<bool>(alert = std::dynamic_pointer_cast<platform::AlertController>(
                                               cancel->presentedViewController())); });
    ASSERT_TRUE(alert);
    // Reading the stored settings while the alert is still open shows that tapping Save alone has
    // changed nothing.
    EXPECT_TRUE(storedSettings()->isEnrolledInEBill()) << "nothing sent before the answer";
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, getLocalizedString("Continue")).ok());
    loop_->runUntilIdle();
    auto confirmation = waitForTop<ConfirmationEBillViewController>();
    ASSERT_TRUE(confirmation);
    // The language change ends on the same confirmation class, so the type alone would not tell
    // that this was a cancellation.
    EXPECT_EQ(confirmation->isCancelConfirmation(), true);
    auto stored = storedSettings();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->billDeliveryType, rizirara::EBillEntity::BillDeliveryType::paper);
}

} // namespace paperless_settings_tests
} // namespace veltro::testing
