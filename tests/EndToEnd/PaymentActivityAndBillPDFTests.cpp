/*
 * Opens the payment history and the bill PDF the way a tapped row does and checks what a person
 * then sees. The fixture puts a plain opener screen at the root of a navigation stack in a key
 * window, and each test hands an action id to the action handler with that opener as the source.
 * The screen that results is read from the top of the stack. Loading finishes on the event loop,
 * so the tests wait for rows or for a visible preview before they check anything, and the bill
 * test also looks at the files on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRow31DetailItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadBillPDFViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/PaymentActivityViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/TableViewCell/PaymentHistoryTableViewCell.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/DocumentPreviewController.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

namespace veltro::testing {
namespace payment_activity_and_bill_pdf_tests {

// The Billing screens opened by their action ids from a screen of the Billing
// tab, as a row of the landing page opens them.
class BillingScreensTest : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        // Cleared before registering, so the screens come from the application's own set and not
        // from what an earlier test registered. TearDown clears the registry again for the next
        // one.
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        // Seen at an earlier launch: the Sandbox's campaign does not come over the screens.
        platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        // The opener is the root of the stack, so a test can tell that it is back by comparing the
        // top controller with this object.
        opener_ = std::make_shared<AppBaseViewController>();
        opener_->setPresenterObject(std::make_shared<AppBasePresenter>());
        stack_ = platform::NavigationController::make(opener_);
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
        // Work queued by showing the window is finished here, before a test taps its first row.
        loop_->runUntilIdle();
    }
    void TearDown() override {
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }
    // The password is built from the user name, so "multi1" signs in with "test-multi1-pass"; an
    // account with another password pattern cannot use this helper. Login answers with a user
    // entity while Outcome<> holds just a flag, so the success callback counts the call and sets
    // the flag by hand. The assertion ends this helper, not the test that called it.
    void signIn(const std::string& user) {
        Outcome<> signedIn;
        rizirara::AuthenticationInteractorImpl().login(
            user, "test-" + user + "-pass", [&signedIn](std::shared_ptr<rizirara::UserEntity>) { ++signedIn.calls; signedIn.value = true; },
            signedIn.fail(), nullptr);
        waitFor(signedIn);
        ASSERT_TRUE(signedIn.value) << signedIn.code();
    }
    // The action id serves both as the row's id and as the URI the handler resolves. The new
    // screen is on the stack when this returns, but its data may still be loading, so callers wait
    // for the content themselves.
    void tapRow(const std::string& actionId) {
        auto row = veltroui::ListRowItem::make({.id = actionId, .action = rizirara::Action::NAV, .actionURI = actionId});
        ASSERT_TRUE(ActionHandler::execute(row, opener_));
        loop_->runUntilIdle();
    }
    // Matches by the end of the name, so bills of other accounts would be listed too and make a
    // comparison with a single name fail.
    static std::vector<std::string> billFiles() {
        std::vector<std::string> names;
        const auto folder = FileUtils::getDirectoryPath();
        // With no folder yet there are no bills; iterating over a missing folder would throw
        // instead.
        if (!folder || !std::filesystem::exists(*folder)) return names;
        for (const auto& entry : std::filesystem::directory_iterator(*folder)) {
            if (entry.path().filename().string().ends_with("bill.pdf")) names.push_back(entry.path().filename());
        }
        return names;
    }

    std::shared_ptr<platform::Window> window_ = std::make_shared<platform::Window>();
    std::shared_ptr<AppBaseViewController> opener_;
    std::shared_ptr<platform::NavigationController> stack_;
};

// An account with 20 past payments: the history shows the first 13 in the
// server's order, each with its divider; the cash payment names its kind with
// "N/A" as confirmation, and the payment of a kind this version does not know
// shows its method's name.
TEST_F(BillingScreensTest, PaymentActivityShowsTheFirstThirteenOfTwentyPayments) {
    signIn("multi1");
    tapRow("PAYMENT_ACTIVITY");
    auto screen = std::dynamic_pointer_cast<PaymentActivityViewController>(stack_->topViewController());
    ASSERT_TRUE(screen);
    auto table = screen->tableView();
    // The section count is tested first because row counts are asked of section 0, which need not
    // exist before the payments arrive.
    waitFor([&] { return table->numberOfSections() > 0 && table->numberOfRows(0) > 0; });
    // 13 payments with one divider each make 26 rows.
    ASSERT_EQ(table->numberOfRows(0), 26);

    std::vector<std::string> methods;
    std::vector<std::string> confirmations;
    const auto items = screen->tableViewManager()->data().at(0).listRowItems;
    // Payments sit at the even positions 0, 2 up to 24 and dividers at the odd ones. A layout that
    // slips by one row fails the cast below, and the message names the row.
    for (std::size_t row = 0; row < items.size(); row += 2) {
        auto payment = std::dynamic_pointer_cast<ListRow31DetailItem>(items[row]);
        ASSERT_TRUE(payment) << row;
        // "?" stands for a nickname that is absent, which keeps it apart from one that is present
        // but empty, as the twelfth payment's is.
        methods.push_back(payment->paymentNickname.value_or("?"));
        const auto confirmation = payment->paymentConfirmationNumberString.value_or("");
        // Absent and empty confirmations both become "-", so the comparison does not tell these
        // two apart.
        confirmations.push_back(confirmation.empty() ? "-" : confirmation);
    }
    const std::vector<std::string> expectedMethods = {
        "Autopay card", "Autopay card", getLocalizedString("Billing.PastPayments.CashPayment"),
        getLocalizedString("Billing.PastPayments.MoneyOrder"), getLocalizedString("ApplePay.Title"),
        getLocalizedString("Billing.PastPayments.WireTransfer"), getLocalizedString("Billing.PastPayments.Check"),
        "Store credit", "Everyday debit", "Savings", "Autopay card", "", "Household checking"};
    EXPECT_EQ(methods, expectedMethods);
    // The numbers count down from 20, so the payment at index i has number 20 - i. Index 4 gives
    // 16, index 11 would be 9 but has no confirmation, and index 12 gives 8, which makes 7 the
    // first one left out.
    const std::vector<std::string> expectedConfirmations = {
        "CNF-100000004-20", "CNF-100000004-19", "N/A", "N/A", "CNF-100000004-16", "N/A", "N/A",
        "CNF-100000004-13", "CNF-100000004-12", "CNF-100000004-11", "CNF-100000004-10", "-", "CNF-100000004-8"};
    EXPECT_EQ(confirmations, expectedConfirmations);
    // What a person finds by scrolling: the cash payment's row and its "N/A".
    auto cash = platform::UIDriver::scrollToText(window_, getLocalizedString("Billing.PastPayments.CashPayment"));
    ASSERT_TRUE(cash);
    // Row 4 is the third payment, since each payment before it takes two rows.
    auto cell = std::dynamic_pointer_cast<PaymentHistoryTableViewCell>(table->cellForRow({0, 4}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->confirmationNumberLabel()->text(), "N/A");
    // The caption beside the value stays visible even though the value is "N/A".
    EXPECT_FALSE(cell->confirmationStaticLabel()->isHidden());
    EXPECT_FALSE(platform::UIDriver::scrollToText(window_, "CNF-100000004-7")) << "the fourteenth payment is not shown";
}

// The bill downloads, shows in the preview and the preview's end leaves the
// bill screen too; opened twice, the account keeps one bill file.
TEST_F(BillingScreensTest, TheBillSavedAndOpenedTwiceLeavesOneFile) {
    for (int opening = 1; opening <= 2; ++opening) {
        // Names the pass in failure messages, because the same checks run for the first and the
        // second opening.
        SCOPED_TRACE(opening);
        tapRow("BILLPDF");
        std::shared_ptr<platform::DocumentPreviewController> preview;
        // The bill screen may be on top first, in which case the cast gives null and the wait goes
        // on. A preview that is on the stack but not yet visible does not end the wait either.
        waitFor([&] {
            preview = std::dynamic_pointer_cast<platform::DocumentPreviewController>(stack_->topViewController());
            return preview && preview->isVisible();
        });
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->name(), getLocalizedString("Download.PDF.Title"));
        EXPECT_EQ(preview->file().filename(), "100000001bill.pdf");
        // The whole list is compared, so on the second pass a copy under another name ending in
        // "bill.pdf" would fail here.
        EXPECT_EQ(billFiles(), std::vector<std::string>{"100000001bill.pdf"});
        const auto back = platform::UIDriver::goBack(stack_);
        ASSERT_TRUE(back.ok()) << back.reason();
        loop_->runUntilIdle();
        // One step back has to pass both the preview and the bill screen; this also puts the
        // opener on top again for the next pass.
        EXPECT_EQ(stack_->topViewController(), opener_);
    }
}

} // namespace payment_activity_and_bill_pdf_tests
} // namespace veltro::testing
