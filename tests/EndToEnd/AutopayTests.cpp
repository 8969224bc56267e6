/*
 * Enrols in and cancels automatic payment by tapping through the real screens over the Sandbox,
 * then compares what the screens say with what the server holds. AutopayEndToEnd signs the user
 * in, pushes the page on a stack in a window and reads the stored payment methods back through a
 * separate interactor. AutopayDays adds enrol(), which runs one whole enrolment and gathers the
 * day each screen names in a NamedDays. signIn() has to come before openPage(), and page_ is null
 * until openPage() has run. The log goes to a file throughout, so a test can also check what was
 * written there.
 */
#include <gtest/gtest.h>
#include "tests/support/TestPaths.hpp"

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/AutoPay/AutoPaySelectPaymentViewController.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/SystemLog.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/EndToEnd/AppShellEndToEnd.hpp"

namespace veltro::testing {
namespace autopay_end_to_end_tests {

using platform::UIDriver;
using MethodList = std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>;

// A user signed in over the Sandbox with the shipped texts, the QA log
// written to a file, and the automatic-payment page pushed on a stack in a
// window, as the Billing tab pushes it.
class AutopayEndToEnd : public SandboxEndToEnd {
protected:
    // The base comes first because the texts are copied into resources_, and the storyboards have
    // to be registered before openPage() asks for one.
    void SetUp() override {
        SandboxEndToEnd::SetUp();
        useShippedTexts(VELTRO_SHIPPED_RESOURCES, resources_);
        registerAppScreens();
        VeltroCommon::shared()->setIsDebugMode(true);
        // Opening a stream creates the file but not its folder; without the folder the lines would
        // be lost silently.
        std::filesystem::create_directories(platform::AppContainer::documentsDirectory());
        logFile_ = platform::AppContainer::documentsDirectory() / "qa-autopay.log";
        // The file name and the lock are captured by value, so the sink does not reach into the
        // fixture. Both sinks get a copy, and the shared pointer makes the copies use one mutex,
        // which keeps lines from different threads whole.
        auto append = [file = logFile_, mutex = std::make_shared<std::mutex>()](std::string_view line) {
            std::lock_guard lock(*mutex);
            // Opened and closed for each line, so a line is in the file as soon as it was logged
            // and logText() can read it in the middle of a test.
            std::ofstream(file, std::ios::app) << line << '\n';
        };
        platform::Console::setSink(append);
        platform::SystemLog::setSink(append);
    }
    // The sinks come off first, so nothing logged during the base's teardown goes to the file.
    void TearDown() override {
        platform::Console::setSink(nullptr);
        platform::SystemLog::setSink(nullptr);
        platform::Storyboard::unregisterAll();
        SandboxEndToEnd::TearDown();
    }

    // An ASSERT inside signInDevice() leaves only that helper, so the failure is asked for before
    // the user's sign-in builds on the device session.
    void signIn(const std::string& user) {
        signInDevice();
        if (!HasFatalFailure()) signInUser(user);
    }
    // Puts the stack into the window before the page is pushed, so that UIDriver finds the page's
    // texts through window_.
    void openPage() {
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
        page_ = std::dynamic_pointer_cast<AutopayViewController>(Utils::getStoryboardInitialViewController("Autopay"));
        ASSERT_TRUE(page_);
        stack_->pushViewController(page_, false);
        // The presenter gets its button only when the page has built its content; until then there
        // is nothing to select or tap.
        waitFor([&] { return page_->presenter()->authorizeButton != nullptr; });
    }
    // Asks the server anew on each call instead of reading the page's presenter, so a test sees
    // what was kept and not what the screen believes. A call that fails gives an empty list.
    MethodList storedMethods() {
        Outcome<MethodList> methods;
        rizirara::PaymentMethodInteractorImpl().getPaymentMethods(methods.receive(), methods.fail(), nullptr);
        waitFor(methods);
        return methods.value.value_or(MethodList{});
    }
    // Passes over null entries and returns null when no method has the id.
    static std::shared_ptr<rizirara::PaymentMethodEntity> find(const MethodList& methods, const std::string& id) {
        for (const auto& method : methods) {
            if (method && method->id == id) return method;
        }
        return nullptr;
    }
    // An alert is presented by the screen on top of the stack, not pushed on it, so the stack's
    // top stays the same while it shows. Null when nothing, or something other than an alert, is
    // presented.
    std::shared_ptr<platform::AlertController> shownAlert() const {
        auto top = stack_->topViewController();
        return top ? std::dynamic_pointer_cast<platform::AlertController>(top->presentedViewController()) : nullptr;
    }
    // Reads the whole file on each call, so the text covers the test up to that moment.
    std::string logText() const {
        std::ifstream in(logFile_);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path logFile_;
    std::shared_ptr<platform::Window> window_ = std::make_shared<platform::Window>();
    // A plain screen lies at the bottom, so the page is pushed over something and is not the
    // stack's root.
    std::shared_ptr<platform::NavigationController> stack_ =
        platform::NavigationController::make(std::make_shared<platform::ViewController>());
    std::shared_ptr<AutopayViewController> page_;
};

// A primary card whose ownership was never answered: Authorize waits for the
// answer, the request carries it, the server keeps it, and the automatic-payment
// confirmation follows.
TEST_F(AutopayEndToEnd, EnrolmentWaitsForTheOwnershipAnswerAndSendsIt) {
    signIn("autopay1");
    openPage();
    auto presenter = page_->presenter();
    ASSERT_TRUE(presenter->selectedPaymentEntity());
    EXPECT_EQ(presenter->selectedPaymentEntity()->id, "PM-100000352-1");
    EXPECT_TRUE(UIDriver::findText(window_, "Travel Visa"));
    EXPECT_FALSE(UIDriver::findText(window_, "4242", platform::TextMatch::contains)) << "the page shows the name only";
    EXPECT_TRUE(UIDriver::findText(window_, "7.50", platform::TextMatch::contains)) << "the discount to gain";
    auto question = presenter->viewManager()->creditCardOwnershipView();
    // Having a superview is the sign that the question is placed on the page, beyond the view
    // merely existing.
    ASSERT_TRUE(question->superview()) << "the question is on the page";
    EXPECT_FALSE(presenter->authorizeButton->isEnabled());
    EXPECT_FALSE(UIDriver::tapButton(presenter->authorizeButton).ok()) << "a disabled Authorize takes no tap";

    // Segment 1 is the "no" answer: the stored method is expected to read CardAOOwned::isFalse
    // further down. enrol() picks segment 0 for a card the owner holds.
    ASSERT_TRUE(UIDriver::selectSegment(question->optionSelector(), 1).ok()) << UIDriver::lastResult().reason();
    // The choice reaches the button through the loop, so its state is read only after the loop has
    // run.
    loop_->runUntilIdle();
    ASSERT_TRUE(presenter->authorizeButton->isEnabled());
    ASSERT_TRUE(UIDriver::tapButton(presenter->authorizeButton).ok()) << UIDriver::lastResult().reason();
    std::shared_ptr<PaymentConfirmationViewController> confirmation;
    // The confirmation is pushed once the server has answered, so from here on the stored methods
    // can be compared.
    waitFor([&] {
        confirmation = std::dynamic_pointer_cast<PaymentConfirmationViewController>(stack_->topViewController());
        return confirmation != nullptr;
    });
    EXPECT_EQ(confirmation->type(), PaymentConfirmationViewController::PaymentConfirmationType::autopay);
    ASSERT_TRUE(confirmation->autoPayInfo());
    EXPECT_EQ(confirmation->autoPayInfo()->selectedPaymentMethod->id, "PM-100000352-1");

    const auto methods = storedMethods();
    auto enrolled = find(methods, "PM-100000352-1");
    ASSERT_TRUE(enrolled);
    EXPECT_TRUE(enrolled->isAutopay.value_or(false));
    EXPECT_EQ(enrolled->isCardAOOwned, rizirara::CardAOOwned::isFalse) << "the answer went with the request";
    // The second method has to stay as it was: enrolling one card must not mark the other.
    auto other = find(methods, "PM-100000352-2");
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->isAutopay.value_or(false));
    // Checked last, so the log covers the enrolment as well as the reading back of the methods.
    EXPECT_EQ(logText().find("4242"), std::string::npos);
}

// An account paying automatically with a discount: the list's cancel row
// warns with the discount it would lose, OK switches automatic payment off on
// the server and the list closes onto the page, which reloads.
TEST_F(AutopayEndToEnd, CancellingWarnsWithTheDiscountThenSwitchesOffAndClosesTheList) {
    signIn("multi1");
    openPage();
    auto presenter = page_->presenter();
    ASSERT_TRUE(presenter->selectedPaymentEntity());
    // A copy, because the presenter replaces its entity when the page reloads, and the id is
    // compared again after that.
    const std::string current = presenter->selectedPaymentEntity()->id;
    // The account has to start with automatic payment on, or finding it off at the end would prove
    // nothing.
    ASSERT_TRUE(find(storedMethods(), current)->isAutopay.value_or(false));
    ASSERT_TRUE(presenter->selectedPaymentEntity()->nickname);
    // The method's name on the page is what opens the list of methods.
    ASSERT_TRUE(UIDriver::tapText(window_, *presenter->selectedPaymentEntity()->nickname).ok())
        << UIDriver::lastResult().reason();
    std::shared_ptr<AutoPaySelectPaymentViewController> list;
    waitFor([&] {
        list = std::dynamic_pointer_cast<AutoPaySelectPaymentViewController>(stack_->topViewController());
        // The list is on the stack before its rows have arrived, so its screen alone does not end
        // the wait.
        return list && !list->autoPayPresenter()->displayedSections().empty();
    });
    const auto& rows = list->autoPayPresenter()->displayedSections().at(0).listRowItems;
    // The row's place depends on how many methods the account has, so it is looked up by its id;
    // -1 stands for not found.
    int cancelRow = -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (rows[i]->id == AutoPaySelectPaymentPresenter::CANCEL_AUTOPAY_ID) cancelRow = i;
    }
    ASSERT_GE(cancelRow, 0);
    // Row 0 is not a method, so the current one, listed first, is at index 1.
    ASSERT_EQ(rows.at(1)->extra, current) << "the current method first";
    ASSERT_TRUE(UIDriver::selectRow(list->tableView(), {0, cancelRow}).ok()) << UIDriver::lastResult().reason();
    std::shared_ptr<platform::AlertController> warning;
    // The assignment keeps the alert that ended the wait.
    waitFor([&] { return static_cast<bool>(warning = shownAlert()); });
    const std::string message = warning->message().value_or("");
    EXPECT_NE(message.find("$5.00"), std::string::npos) << message;
    EXPECT_TRUE(find(storedMethods(), current)->isAutopay.value_or(false)) << "nothing sent before OK";

    ASSERT_TRUE(UIDriver::tapAlertAction(warning, getLocalizedString("OK")).ok());
    // The list closes by itself after the server's answer, so the page coming back on top marks
    // the end of the cancelling.
    waitFor([&] { return stack_->topViewController() == page_; });
    // Being on top is not enough: the list must not remain anywhere in the stack.
    for (const auto& screen : stack_->viewControllers()) EXPECT_NE(screen, list) << "the list closed";
    const auto methods = storedMethods();
    for (const auto& method : methods) EXPECT_FALSE(method->isAutopay.value_or(false)) << method->id;
    Outcome<std::tuple<bool, float, float>> discount;
    // The answer comes as three separate values, so this callback packs them into one tuple and
    // counts the call itself, where storedMethods() can use receive().
    rizirara::PaymentMethodInteractorImpl().getAutoPaymentDiscount(
        [&discount](bool existing, float available, float now) {
            ++discount.calls;
            discount.value = std::make_tuple(existing, available, now);
        },
        discount.fail(), nullptr);
    waitFor(discount);
    ASSERT_TRUE(discount.value);
    EXPECT_FALSE(std::get<0>(*discount.value)) << "the discount went with automatic payment";
    // The page reloaded and still charges the same method, now without automatic payment.
    waitFor([&] { return presenter->selectedPaymentEntity() != nullptr; });
    EXPECT_EQ(presenter->selectedPaymentEntity()->id, current);
    EXPECT_FALSE(presenter->autoPayMethod());
}

// What autopay1 reads of the day automatic payment runs once enrolled with
// its primary card (owned by the account's owner), and what the Sandbox then
// holds of it.
struct NamedDays {
    // The text of the form's date field, in the format the screens use; the other screens are
    // searched for exactly this text.
    std::string form;
    // Both flags start false, so a screen that never came counts as not showing the day.
    bool confirmationShowsIt = false;
    bool billCardShowsIt = false;
    // Starts as an empty array and not as JSON null, because the test with nothing due compares it
    // with an empty array, and null would not equal that.
    nlohmann::json scheduled = nlohmann::json::array();  // the AUTOPAY payments to come the Sandbox holds
};

class AutopayDays : public AutopayEndToEnd {
protected:
    // Goes through one enrolment and reads each screen while it is up. As it returns a value it
    // cannot use ASSERT, so it records failures with EXPECT and returns early if opening the page
    // failed; the caller asks HasFatalFailure() afterwards.
    NamedDays enrol() {
        NamedDays days;
        signIn("autopay1");
        openPage();
        if (HasFatalFailure()) return days;
        auto presenter = page_->presenter();
        // Read before Authorize is tapped, since the confirmation then takes the page's place.
        days.form = presenter->viewManager()->paymentDate()->valueTextField()->text();
        auto question = presenter->viewManager()->creditCardOwnershipView();
        EXPECT_TRUE(UIDriver::selectSegment(question->optionSelector(), 0).ok()) << UIDriver::lastResult().reason();
        loop_->runUntilIdle();
        EXPECT_TRUE(UIDriver::tapButton(presenter->authorizeButton).ok()) << UIDriver::lastResult().reason();
        waitFor([&] {
            return std::dynamic_pointer_cast<PaymentConfirmationViewController>(stack_->topViewController()) != nullptr;
        });
        // An empty date would make the search meaningless, so it counts as not shown.
        days.confirmationShowsIt = !days.form.empty() && static_cast<bool>(UIDriver::findText(window_, days.form));

        // The Dashboard's bill card, on a screen of its own.
        auto screen = std::make_shared<AppBaseViewController>();
        auto landing = std::make_shared<BaseLandingPresenter>();
        // The card is asked for with a screen and its landing presenter, so the screen gets the
        // same presenter object that the manager is handed.
        screen->setPresenterObject(landing);
        stack_->pushViewController(screen, false);
        loop_->runUntilIdle();
        auto manager = std::make_shared<BillingCardManager>();
        std::shared_ptr<veltroui::CardView> card;
        // Kept apart from the card, because the result may hold something other than a card. The
        // wait then still ends, and billCardShowsIt stays false.
        bool answered = false;
        manager->getBillingCard(screen, landing, [&](BillingCardManager::Result result) {
            answered = true;
            if (auto* view = std::get_if<std::shared_ptr<veltroui::CardView>>(&result)) card = *view;
        });
        // The callback writes into locals of this function, so the answer has to be in before they
        // go.
        waitFor([&] { return answered; });
        if (card) {
            // UIDriver searches the window, so the card must be placed in it before its text can
            // be found.
            screen->view()->addSubview(card);
            // The words in front tie the match to the bill card: the day alone is also what the
            // confirmation shows.
            days.billCardShowsIt = static_cast<bool>(
                UIDriver::findText(window_, getLocalizedString("Billing.AutoPay.Scheduled.For") + " " + days.form));
        }
        // Looks into the Sandbox's own document instead of asking through the application. An
        // account without "futurePayments" gives an empty list, and payments of other types are
        // passed over.
        for (const auto& payment : sandbox_->documents().get("100000352", "billing")->value("futurePayments",
                                                                                          nlohmann::json::array())) {
            if (payment.value("paymentType", "") == "AUTOPAY") days.scheduled.push_back(payment);
        }
        return days;
    }
    // A "yyyy-MM-dd" day as the screens write it.
    static std::string shown(const std::string& day) { return toPaymentDateFormat(*toDate(day)); }
    // The account of autopay1, the user enrol() signs in. It returns a copy of the status as it is
    // at the time of the call.
    nlohmann::json financialStatus() {
        return sandbox_->documents().get("100000352", "billing")->value("financialStatus", nlohmann::json::object());
    }
};

// With a bill open ($92.40 due in 17 days), the first automatic payment pays
// it on its due date: the form, its confirmation and the Dashboard's bill card
// say that day, and it is the day the Sandbox keeps the payment for.
TEST_F(AutopayDays, WithABillOpenEveryScreenNamesTheDayTheSandboxKeeps) {
    const auto days = enrol();
    ASSERT_FALSE(HasFatalFailure());
    const auto status = financialStatus();
    // Exactly one, and asserted, because the lines below read the first entry.
    ASSERT_EQ(days.scheduled.size(), 1u) << days.scheduled.dump();
    // The amount is the whole open bill, $92.40, not a part of it.
    EXPECT_EQ(days.scheduled[0]["amount"], status["totalDue"]);
    EXPECT_EQ(days.scheduled[0]["date"], status["dueDate"]);
    // The stored day is "yyyy-MM-dd", so it goes through shown() before it is compared with the
    // form's text.
    EXPECT_EQ(days.form, shown(days.scheduled[0]["date"].get<std::string>()))
        << "the form names the day the Sandbox keeps, not the next due date " << status["nextDueDate"];
    EXPECT_TRUE(days.confirmationShowsIt) << days.form;
    EXPECT_TRUE(days.billCardShowsIt) << days.form;
}

// With nothing due (the bill paid already), no payment of $0.00 is scheduled:
// the next bill's automatic payment comes with it, on the next due date, the
// day every screen names.
TEST_F(AutopayDays, WithNothingDueNoPaymentIsScheduledAndEveryScreenNamesTheNextDueDate) {
    // Has to happen before enrol(), so that the page already loads an account with nothing due.
    // The dates in the status stay as they were.
    sandbox_->documents().update("100000352", "billing", [](nlohmann::json& billing) {
        billing["financialStatus"]["totalDue"] = 0;
        billing["financialStatus"]["arBalance"] = 0;
    });
    const auto days = enrol();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(days.scheduled, nlohmann::json::array()) << "no $0.00 payment";
    // No stored payment exists to compare with here, so the expected day comes from the status
    // itself, and from the next due date instead of the due date.
    EXPECT_EQ(days.form, shown(financialStatus()["nextDueDate"].get<std::string>()));
    EXPECT_TRUE(days.confirmationShowsIt) << days.form;
    EXPECT_TRUE(days.billCardShowsIt) << days.form;
}

} // namespace autopay_end_to_end_tests
} // namespace veltro::testing
