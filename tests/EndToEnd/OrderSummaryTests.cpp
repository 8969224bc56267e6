/*
 * Places upgrade orders through the real checkout screens against the Sandbox, then searches the
 * files left behind for the values that were typed or paid with. The fixture supplies the steps in
 * the order they depend on one another: fill the shared shopping session, put it into the cart,
 * mark the checkout sections done, open the summary, wait for the confirmation. Tests drive the
 * summary through its presenter and read the result from the shared ShoppingCartEntity, so state
 * there and in the wallet settings outlives a single order and has to be reset between orders.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewController.hpp"
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Sales/AddedPackageToCartEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/SalesPersonalInfoInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/SalesShippingInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingEntity.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "tests/EndToEnd/AppShellEndToEnd.hpp"
#include "tests/EndToEnd/LeftFilesCheck.hpp"
#include "tests/EndToEnd/SalesCartEndToEnd.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace veltro::testing {
namespace order_summary_end_to_end_tests {

using platform::PaymentAuthorizationViewController;
using rizirara::ShoppingCartEntity;
using rizirara::ShoppingEntity;

// Account 100000001's financed upgrade of line 1 with every checkout section
// done, its checkout summary opened by name over the Sandbox's socket.
class OrderSummaryEndToEnd : public SalesCartEndToEnd {
protected:
    // A fatal failure in the base SetUp() returns from that function alone, so it is checked for
    // here before anything is built on it. The screens are registered before a test can look one
    // up by its storyboard name. The navigation stack starts with a bare root controller, which
    // gives the tests a neutral screen to pop back to.
    void SetUp() override {
        SalesCartEndToEnd::SetUp();
        if (HasFatalFailure()) return;
        registerAppScreens();
        window_ = std::make_shared<platform::Window>();
        stack_ = platform::NavigationController::make(std::make_shared<platform::ViewController>());
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
    }
    // The wallet settings and the storyboard registry are static, so they would carry over into
    // the next test. They are put back here rather than at the end of a test body, because
    // TearDown() also runs after an ASSERT has cut the body short.
    void TearDown() override {
        PaymentAuthorizationViewController::setWalletAvailable(false);
        PaymentAuthorizationViewController::setWalletNetworks({});
        veltroui::ApplePayManager::setWalletNetworks({});
        platform::Storyboard::unregisterAll();
        SalesCartEndToEnd::TearDown();
    }

    // The two halves are separate helpers so that a test can do real checkout steps between them,
    // while the sections are still open.
    void fillCart() {
        ASSERT_NO_FATAL_FAILURE(putUpgradeIntoCart());
        ASSERT_NO_FATAL_FAILURE(markSectionsDone());
    }
    void putUpgradeIntoCart() {
        // The selection travels through the shared session, not through arguments: the flow is
        // started first, then the fields are filled in, and putIntoCart() comes last because it is
        // given nothing itself.
        ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
        auto session = ShoppingEntity::shared();
        session->itemId = "ITEM-TP13-256-MID";
        session->contractPricing = rizirara::testing::contractPricing("ITEM-TP13-256-MID-FIN24", false);
        session->ptn = "5555550100";
        ASSERT_NO_FATAL_FAILURE(putIntoCart());
    }
    void markSectionsDone() {
        sandbox::SandboxRequest mark;
        mark.method = "POST";
        mark.target = "/__sandbox/cart-sections";
        mark.body = R"({"accountId": "100000001"})";
        // The request is handed to the Sandbox object directly, so its answer is there at once and
        // no wait is needed.
        ASSERT_EQ(sandbox_->handle(mark).status, 200);
    }
    // Returns null when the storyboard does not yield the summary screen. ASSERT macros cannot be
    // used in a function that returns a value, so failures here are EXPECTs and the caller has to
    // check the pointer before using it.
    std::shared_ptr<OrderSummaryPresenter> openSummary() {
        auto screen = std::dynamic_pointer_cast<OrderSummaryViewController>(
            Utils::getStoryboardInitialViewController(OrderSummaryViewController::kStoryboard));
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        stack_->pushViewController(screen, false);
        auto presenter = screen->presenter();
        // Loaded and laid out: the order button exists only once the whole
        // load has been built into the page.
        waitFor([&] { return presenter->continueButton() != nullptr; }, kOrderWait);
        EXPECT_TRUE(presenter->paymentOptions() && presenter->cartStatusEntity() && presenter->paymentInfo());
        return presenter;
    }
    // An order is a dozen exchanges with the Sandbox (saves, payment,
    // confirmation); on a loaded machine under the sanitizers that takes a
    // while, so its waits are long. They only run out when something is wrong.
    static constexpr double kOrderWait = 90;
    // The confirmation entity serves as the sign that the order went through. One left over from
    // an earlier order would end this wait immediately, so a test that places several orders has
    // to clear the shared cart in between.
    void waitForOrder() {
        waitFor([] { return ShoppingCartEntity::shared()->confirmCartEntity != nullptr; }, kOrderWait);
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<platform::NavigationController> stack_;
};

// A stored card's typed code and the wallet's token reach the Sandbox, the
// order is placed, and no file the run leaves holds either.
TEST_F(OrderSummaryEndToEnd, TheTypedCodeAndTheWalletTokenAreSentButLeftInNoFile) {
    // Created once and captured by value below, so the token that is authorised and the
    // transaction identifier that is searched for belong to the same payment.
    const auto token = PaymentAuthorizationViewController::fixturePayment(platform::PKPaymentNetwork::visa);
    struct Case {
        const char* what;
        std::function<void(OrderSummaryPresenter&)> pay;
        // Texts to look for in the files after the order. The card code is listed with its
        // quotation marks, six characters in all, so it matches a JSON string "4829" but not a
        // longer number such as 148293 that happens to contain those digits.
        std::vector<std::string> secrets;
    };
    const std::vector<Case> cases{
        {"stored card",
         [](auto& presenter) {
             presenter.setSelectedWalletId("W-AMEX-0005");
             presenter.setEnteredSecurityCode("4829");
             presenter.submitOrder();
         },
         {"\"4829\""}},
        {"wallet",
         [this, token](auto& presenter) {
             presenter.setSelectedWalletId("APPLE_PAY");
             presenter.submitOrder();
             // Submitting with the wallet selected does not finish the order by itself: the sheet
             // appears later and has to be authorised before a confirmation can arrive.
             waitFor([&] { return presenter.walletSheet() != nullptr; }, kOrderWait);
             auto sheet = presenter.walletSheet();
             ASSERT_TRUE(sheet && sheet->authorize(token));
             // The wait ends on success and on failure alike, since it only asks that the sheet is
             // no longer authorising. The check after it tells the two apart, and the sheet is
             // closed once the payment has succeeded.
             waitFor([&] { return sheet->state() != PaymentAuthorizationViewController::State::authorising; }, kOrderWait);
             ASSERT_EQ(sheet->state(), PaymentAuthorizationViewController::State::succeeded);
             ASSERT_TRUE(sheet->close());
         },
         {"wallet-token-visa", token.token.transactionIdentifier}},
    };
    // The application's own network list and the platform's both have to name the network of the
    // fixture token, Visa. They are set before a summary is opened, so they are in place when its
    // payment options load.
    veltroui::ApplePayManager::setWalletNetworks({"Visa"});
    PaymentAuthorizationViewController::setWalletAvailable(true);
    PaymentAuthorizationViewController::setWalletNetworks({platform::PKPaymentNetwork::visa});
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        for (const auto& secret : each.secrets) LeftFilesCheck::addSecret(secret);
        // Clears the application's side of the previous order; the reset below does the same for
        // the Sandbox's side.
        ShoppingCartEntity::shared()->clear();
        // A placed upgrade leaves the line pending: each case starts from the
        // accounts' documents as shipped.
        sandbox_->documents().reset();
        // Has to follow the reset, which would otherwise undo the cart and the section marks made
        // here.
        ASSERT_NO_FATAL_FAILURE(fillCart());
        auto presenter = openSummary();
        ASSERT_TRUE(presenter);
        each.pay(*presenter);
        waitForOrder();
        EXPECT_TRUE(ShoppingCartEntity::shared()->order);
        for (const auto& secret : each.secrets) expectNoFileHolds(secret);
        // Takes the finished summary off the stack and lets the work still queued run out before
        // the next case clears the shared cart under it.
        stack_->popToRootViewController(false);
        loop_->runUntilIdle();
    }
}

// The buyer types a new phone number and e-mail address on the personal
// information step, sends the order to another address and places it: the
// Sandbox keeps them, and no file the run leaves holds them. (The order's
// billing address is the account's own, which the lines' cache holds as
// every line's address.)
TEST_F(OrderSummaryEndToEnd, TheBuyersContactAndAddressesAreSentButLeftInNoFile) {
    // The phone number is typed as 3125550177 and shown as 312-555-0177. Neither text contains the
    // other, so both forms are searched for.
    constexpr const char* kPhone = "3125550177";
    constexpr const char* kShownPhone = "312-555-0177";
    constexpr const char* kEmail = "casey.quill@example.org";
    constexpr const char* kShipTo = "2456 N Halsted St";
    for (const char* secret : {kPhone, kShownPhone, kEmail, kShipTo}) LeftFilesCheck::addSecret(secret);
    ASSERT_NO_FATAL_FAILURE(putUpgradeIntoCart());

    auto form = std::dynamic_pointer_cast<SalesPersonalInfoViewController>(
        Utils::getStoryboardInitialViewController(SalesPersonalInfoViewController::kStoryboard));
    ASSERT_TRUE(form);
    // Makes the form leave the stack once it has been saved. The wait for the opener to be on top
    // again relies on this, which is why the opener is noted before the push.
    form->setPopOnCompletion(true);
    const auto opener = stack_->topViewController();
    stack_->pushViewController(form, false);
    auto info = form->presenter();
    // The account's stored address in the field shows that the form has been filled from the
    // loaded data. Text typed before that could be overwritten when the data arrives.
    waitFor([&] { return info->emailField() && info->emailField()->text() == "owner1@example.com"; });
    for (const auto& [field, typed] : {std::pair{info->firstNameField(), "Casey"}, std::pair{info->phoneField(), kPhone},
                                       std::pair{info->emailField(), kEmail}}) {
        ASSERT_TRUE(platform::UIDriver::replaceText(field, typed).ok()) << platform::UIDriver::lastResult().reason();
        platform::UIDriver::endEditing(field);
    }
    // A rejected entry shows up here as a disabled button instead of as a wait that runs out
    // further down.
    ASSERT_TRUE(info->continueButton()->isEnabled());
    ASSERT_TRUE(platform::UIDriver::tapButton(info->continueButton()).ok());
    waitFor([&] { return stack_->topViewController() == opener; });
    // Read back through an interactor rather than from the form, to see what was stored. The
    // number comes back in its dashed form although plain digits were typed.
    Outcome<std::shared_ptr<rizirara::PersonalInfoEntity>> stored;
    rizirara::SalesPersonalInfoInteractorImpl().getPersonalInfo(stored.receive(), stored.fail(), nullptr);
    waitFor(stored);
    ASSERT_TRUE(stored.value && *stored.value && (*stored.value)->contact) << stored.code();
    EXPECT_EQ((*stored.value)->contact->phone, kShownPhone);

    // The address is saved together with a shipping option code, so the options are fetched first
    // and must not be empty; the first one is used.
    Outcome<std::shared_ptr<rizirara::ShippingOptionsEntity>> options;
    rizirara::SalesShippingInteractor().getShippingOptions(options.receive(), options.fail(), nullptr);
    waitFor(options);
    ASSERT_TRUE(options.value && !(*options.value)->shippingOptions.empty()) << options.code();
    Outcome<> shipped;
    rizirara::SalesShippingInteractor().updateShippingAddress(
        std::make_shared<rizirara::ShippingEntity>(
            (*options.value)->shippingOptions[0]->code,
            std::make_shared<rizirara::AddressEntity>(kShipTo, std::nullopt, std::nullopt, "60614", "Chicago", "IL")),
        shipped.succeed(), shipped.fail(), nullptr);
    waitFor(shipped);
    ASSERT_TRUE(shipped.value) << shipped.code();

    // Marked done only after the contact and the address have been saved, so the summary opened
    // next loads a cart that already has them.
    ASSERT_NO_FATAL_FAILURE(markSectionsDone());
    auto presenter = openSummary();
    ASSERT_TRUE(presenter);
    presenter->setSelectedWalletId("W-AMEX-0005");
    presenter->setEnteredSecurityCode("4829");
    presenter->submitOrder();
    waitForOrder();
    auto placed = ShoppingCartEntity::shared()->confirmCartEntity;
    ASSERT_TRUE(placed && placed->contact);
    // The address coming back in the confirmation shows that it was really sent, which gives the
    // file search below its meaning: a value that had never been used would be missing from the
    // files too.
    EXPECT_EQ(placed->contact->contactDetails.email, kEmail);
    for (const char* secret : {kPhone, kShownPhone, kEmail, kShipTo}) expectNoFileHolds(secret);
}

} // namespace order_summary_end_to_end_tests
} // namespace veltro::testing
