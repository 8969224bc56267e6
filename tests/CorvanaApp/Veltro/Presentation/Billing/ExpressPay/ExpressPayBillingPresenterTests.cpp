#include <gtest/gtest.h>

#include "Rizirara/Domain/Payment/OpenPaymentInteractor.hpp"

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingTabNavigationController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/MakePayment/ScriptedPaymentInteractor.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace express_pay_billing_presenter_tests {

using platform::PKPaymentNetwork;
using veltro::ExpressPayBillingViewController;
using veltro::ExpressPayPaymentMethodViewController;

// The Billing tab's stack with a scripted answer to "is this a device user?".
class ScriptedBillingTab : public veltro::BillingTabNavigationController {
public:
    using BillingTabNavigationController::BillingTabNavigationController;
    void shouldSetExpressPayViewController(Completion completion, Failure failure, StatusBlock) override {
        ++asked;
        if (fails) return failure(std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_SYSTEM));
        if (deviceUser) expressPayViewController()->setIsSupportedDeviceUser(supported);
        completion(deviceUser);
    }
    int asked = 0;
    bool deviceUser = true;
    bool supported = true;
    bool fails = false;
};

class WalletAnswers : public veltro::testing::ScriptedPaymentInteractor {
public:
    void getApplePayNetworksAndEligibility(bool isGuest, NetworksBlock success, rizirara::ShowStatusBlock) override {
        askedAsGuest = isGuest;
        auto answer = networks;
        auto allowed = eligible;
        platform::DispatchQueue::main()->async([answer, allowed, success] { success(answer, allowed); });
    }
    std::vector<PKPaymentNetwork> networks;
    bool eligible = false;
    std::optional<bool> askedAsGuest;
};

// What became of the account's payment left open, as the entry is told.
class ScriptedOpenPayment : public rizirara::OpenPaymentInteractor {
public:
    void resolveOpenPayment(ResolutionBlock done, rizirara::ShowStatusBlock) override {
        auto answer = resolution;
        platform::DispatchQueue::main()->async([answer, done] { done(answer); });
    }
    rizirara::OpenPaymentResolution openPayments() override { return resolution; }
    void payAgainDespiteOpen(const rizirara::OpenPaymentResolution&) override {}
    // One payment of the account in that state (a new one each time: each is told once).
    static rizirara::OpenPaymentResolution of(rizirara::OpenPaymentResolution::State state, double amount) {
        static int made = 0;
        rizirara::OpenPaymentResolution resolution;
        resolution.state = state;
        if (state != rizirara::OpenPaymentResolution::State::none) {
            rizirara::OpenPaymentResolution::Payment payment;
            payment.payment.id = "P-" + std::to_string(++made);
            payment.payment.accountId = "100000001";
            payment.payment.amount = amount;
            payment.state = state;
            resolution.payments.push_back(payment);
        }
        return resolution;
    }
    rizirara::OpenPaymentResolution resolution;
};

class ExpressPayEntryTest : public veltro::testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        startDeviceSession();
        tab = std::make_shared<ScriptedBillingTab>(std::make_shared<veltro::testing::PlainScreen>());
        tab->addChild(tab->viewControllers().front());
        entry = tab->expressPayViewController();
        ASSERT_TRUE(entry);
        entry->presenter()->setPaymentInteractor(payments);
    }
    void TearDown() override {
        veltroui::ApplePayManager::setWalletNetworks({});
        ScreenTest::TearDown();
    }
    // The entry shows on top of the tab, as the tab puts it for a device user.
    void show() {
        tab->setViewControllers({tab->viewControllers().front(), entry}, false);
        root->switchToViewController(tab);
        loop->runUntilIdle();
    }
    // Each row: "spacer <height>", "button <id>", or "<id>: <title>".
    std::vector<std::string> rows() const {
        std::vector<std::string> shown;
        const auto sections = entry->tableViewManager()->data();
        for (const auto& section : sections) {
            for (const auto& row : section.listRowItems) {
                if (auto spacer = std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(row)) {
                    shown.push_back("spacer " + std::to_string(static_cast<int>(spacer->height)));
                } else if (std::dynamic_pointer_cast<veltroui::ListRowButtonItem>(row)) {
                    shown.push_back("button " + row->id);
                } else {
                    shown.push_back(row->id + ": " + row->displayTitle());
                }
            }
        }
        return shown;
    }
    std::shared_ptr<veltroui::ListRowButtonItem> payButton() const {
        for (const auto& section : entry->tableViewManager()->data())
            for (const auto& row : section.listRowItems)
                if (auto button = std::dynamic_pointer_cast<veltroui::ListRowButtonItem>(row)) return button;
        return nullptr;
    }
    std::shared_ptr<ExpressPayPaymentMethodViewController> formShown() const {
        return std::dynamic_pointer_cast<ExpressPayPaymentMethodViewController>(tab->topViewController());
    }
    int pagesNamed(const std::string& name) const {
        int count = 0;
        const std::string ending = ": " + name;
        for (const auto& event : analytics->events) {
            count += event.kind == "page" && event.name.size() > ending.size() &&
                     event.name.compare(event.name.size() - ending.size(), ending.size(), ending) == 0;
        }
        return count;
    }

    std::shared_ptr<WalletAnswers> payments = std::make_shared<WalletAnswers>();
    std::shared_ptr<ScriptedBillingTab> tab;
    std::shared_ptr<ExpressPayBillingViewController> entry;
};

// A supported device user gets the text and the pay button; an account of an
// unsupported kind gets the notice and no button, and still reports the page.
TEST_F(ExpressPayEntryTest, TheRowsFollowWhetherTheDeviceUserIsSupported) {
    const std::string logo = ": ";
    struct Case {
        bool supported;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {true,
         {"spacer 50", logo, "spacer 50", "3: " + veltro::getLocalizedString("ExpressPay.OneTimePayment.Description"),
          "spacer 10", "button MakeAPaymentButton", "spacer 290"}},
        {false,
         {"spacer 50", logo, "spacer 50", "3: " + veltro::getLocalizedString("User.Not.Supported.Atst"),
          "spacer 370"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.supported ? "supported" : "not supported");
        tab->supported = c.supported;
        const int reported = pagesNamed("Express Pay");
        show();
        entry->viewDidAppear(false);
        loop->runUntilIdle();
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(payments->askedAsGuest, true);
        EXPECT_GT(pagesNamed("Express Pay"), reported);
    }
}

// Without the wallet the pay button opens the card form at once; with it, a
// sheet offers card, wallet and Cancel, and each choice opens its form.
TEST_F(ExpressPayEntryTest, ThePayButtonOpensTheFormOfTheChosenWay) {
    std::ofstream(resources / "Localizable_en.json") << nlohmann::json{{"ApplePay.Title", "Mobile wallet"}}.dump();
    show();
    ASSERT_TRUE(payButton());
    payButton()->buttonTapEventBlock();
    loop->runUntilIdle();
    ASSERT_TRUE(formShown());
    EXPECT_FALSE(formShown()->isApplePayPayment());
    EXPECT_EQ(pagesNamed("Express Pay Make A Payment"), 1);
    tab->popToViewController(entry, false);
    loop->runUntilIdle();

    veltroui::ApplePayManager::setWalletNetworks({"Visa"});
    payments->networks = {PKPaymentNetwork::visa};
    payments->eligible = true;
    entry->viewDidAppear(false);
    loop->runUntilIdle();
    ASSERT_TRUE(entry->presenter()->isApplePayEligible());
    struct Case {
        std::size_t action;
        std::optional<bool> walletForm;
    };
    for (const Case& c : {Case{2, std::nullopt}, Case{0, false}, Case{1, true}}) {
        payButton()->buttonTapEventBlock();
        loop->runUntilIdle();
        auto sheet = std::dynamic_pointer_cast<platform::AlertController>(entry->presentedViewController());
        ASSERT_TRUE(sheet);
        ASSERT_EQ(sheet->actions().size(), 3u);
        EXPECT_EQ(sheet->actions()[0]->title(), veltro::getLocalizedString("ExpressPay.paymentOption.CreditDebit"));
        EXPECT_EQ(sheet->actions()[1]->title(), "Mobile wallet");
        EXPECT_EQ(sheet->actions()[1]->accessibilityIdentifier(), "apple_pay");
        EXPECT_EQ(sheet->actions()[2]->title(), veltro::getLocalizedString("Cancel"));
        const auto tapped = platform::UIDriver::tapAlertAction(sheet, sheet->actions()[c.action]->title());
        ASSERT_TRUE(tapped.ok()) << tapped.reason();
        loop->runUntilIdle();
        if (!c.walletForm) {
            EXPECT_EQ(tab->topViewController(), entry);
            continue;
        }
        ASSERT_TRUE(formShown());
        EXPECT_EQ(formShown()->isApplePayPayment(), *c.walletForm);
        tab->popToViewController(entry, false);
        loop->runUntilIdle();
    }
}

// A failed device-user question still builds the list with what is known:
// the pay button shows and the wallet is not offered.
TEST_F(ExpressPayEntryTest, AFailedDeviceUserQuestionStillShowsThePayButton) {
    tab->fails = true;
    show();
    EXPECT_GE(tab->asked, 1);
    EXPECT_TRUE(payButton());
    EXPECT_FALSE(entry->presenter()->isApplePayEligible());
}

// While a payment of the account is on its way the entry says so and offers
// no payment; one of unknown outcome is told over the entry (once) and the
// entry says it may still go through, but offers to pay: the form asks
// first. A load that finds it settled offers one again, and one found made is
// told over the entry first.
TEST_F(ExpressPayEntryTest, TheEntryOffersNoPaymentWhileOneOfTheAccountIsOnItsWay) {
    using veltro::getLocalizedString;
    using Resolved = rizirara::OpenPaymentResolution::State;
    auto open = std::make_shared<ScriptedOpenPayment>();
    entry->presenter()->setOpenPaymentInteractor(open);
    struct Case {
        Resolved state;
        bool offered;
        const char* says;
        bool told;
    };
    const Case cases[] = {{Resolved::none, true, "ExpressPay.OneTimePayment.Description", false},
                          {Resolved::sending, false, "ExpressPay.PaymentOnItsWay", false},
                          {Resolved::open, true, "ExpressPay.OutcomeUnknown.Checking", true},
                          {Resolved::made, true, "ExpressPay.OneTimePayment.Description", true}};
    show();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        open->resolution = ScriptedOpenPayment::of(c.state, 30);
        entry->viewDidAppear(false);
        loop->runUntilIdle();
        EXPECT_EQ(static_cast<bool>(payButton()), c.offered);
        EXPECT_EQ(rows().at(3), "3: " + getLocalizedString(c.says));
        auto alert = std::dynamic_pointer_cast<platform::AlertController>(entry->presentedViewController());
        EXPECT_EQ(static_cast<bool>(alert), c.told);
        if (!alert) continue;
        EXPECT_EQ(alert->message().value_or(""), open->resolution.told());
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, getLocalizedString("OK")).ok());
        loop->runUntilIdle();
        if (c.state != Resolved::open) continue;
        // Told once: the next load of the entry tells it no more.
        entry->viewDidAppear(false);
        loop->runUntilIdle();
        EXPECT_FALSE(entry->presentedViewController());
    }
}

} // namespace express_pay_billing_presenter_tests
