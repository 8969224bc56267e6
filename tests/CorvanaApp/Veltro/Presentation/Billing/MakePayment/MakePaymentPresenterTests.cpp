#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/PaymentAmountChecks.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractorImpl.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentPolicyEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/support/UtcTime.hpp"

namespace make_payment_presenter_tests {

using json = nlohmann::json;
using platform::UIDriver;
using veltro::MakePaymentPresenter;
using veltro::MakePaymentViewController;
using MethodList = MakePaymentPresenter::MethodList;

// What the loads answer, on the main queue as the domain answers.
struct Answers {
    std::shared_ptr<rizirara::FinancialStatus> bill;
    MethodList methods;
    bool autopay = false;
    std::vector<platform::PKPaymentNetwork> networks;
    bool walletEligible = false;
    std::shared_ptr<rizirara::PaymentPolicyEntity> policy;
    std::optional<std::string> poofQuestion = "Do you own the account?";
    std::optional<std::string> poofDisclaimer = "The owner agrees.";
    std::shared_ptr<veltro::ErrorEntity> billError;
};

class FakeBilling : public rizirara::BillingSummaryInteractorImpl {
public:
    explicit FakeBilling(std::shared_ptr<Answers> a) : answers(std::move(a)) {}
    void getBillingSummary(FinancialStatusBlock success, rizirara::FailureBlock failure,
                           rizirara::ShowStatusBlock) override {
        auto a = answers;
        platform::DispatchQueue::main()->async([a, success, failure] {
            if (a->billError) return failure(a->billError);
            success(a->bill);
        });
    }
    std::shared_ptr<Answers> answers;
};

class FakePayments : public rizirara::PaymentInteractorImpl {
public:
    explicit FakePayments(std::shared_ptr<Answers> a) : answers(std::move(a)) {}
    void getFuturePayments(FuturePaymentsBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        platform::DispatchQueue::main()->async([success] { success({}); });
    }
    void getPaymentPolicy(PaymentPolicyBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        auto a = answers;
        platform::DispatchQueue::main()->async([a, success] { success(a->policy); });
    }
    void getApplePayNetworksAndEligibility(bool, NetworksBlock success, rizirara::ShowStatusBlock) override {
        auto a = answers;
        platform::DispatchQueue::main()->async([a, success] { success(a->networks, a->walletEligible); });
    }
    std::shared_ptr<Answers> answers;
};

class FakeMethods : public rizirara::PaymentMethodInteractorImpl {
public:
    explicit FakeMethods(std::shared_ptr<Answers> a) : answers(std::move(a)) {}
    void getPrimaryPaymentMethodsAndAutopay(MethodsAndAutopayBlock success, rizirara::FailureBlock,
                                            rizirara::ShowStatusBlock) override {
        auto a = answers;
        platform::DispatchQueue::main()->async([a, success] { success(a->methods, a->autopay); });
    }
    std::shared_ptr<Answers> answers;
};

class FakeConfiguration : public rizirara::ConfigurationInteractorImpl {
public:
    explicit FakeConfiguration(std::shared_ptr<Answers> a) : answers(std::move(a)) {}
    void getData(rizirara::VoidBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        platform::DispatchQueue::main()->async([success] { success(); });
    }
    std::optional<std::string> getString(const std::string& key) override {
        return key == "POOF_Question" ? answers->poofQuestion : answers->poofDisclaimer;
    }
    std::shared_ptr<Answers> answers;
};

class MakePaymentTest : public veltro::testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        loop->clock()->setNow(testsupport::utc(2026, 3, 3, 12));
        startDeviceSession();
        auto configuration = veltro::ConfigManager::configurationDict();
        configuration["credit_card_min_payment_amount"] = "1";
        configuration["credit_card_max_payment_amount"] = "2000";
        veltro::ConfigManager::setConfigurationDict(configuration);
        answers = std::make_shared<Answers>();
        answers->bill = bill(80);
    }

    static std::shared_ptr<rizirara::FinancialStatus> bill(double totalDue) {
        json value = {{"aslAccount", false}, {"totalDue", totalDue},  {"recentPaymentsTotal", 0},
                      {"dueDate", "2026-03-15"}, {"lastPayment", 0}, {"recentBillSequenceNumber", 2}};
        return std::make_shared<rizirara::FinancialStatus>(veltro::Decoder(value));
    }
    static std::shared_ptr<rizirara::PaymentMethodEntity> method(const std::string& id, bool primary,
                                                                const std::string& owned = "true",
                                                                const std::string& type = "CREDIT_CARD",
                                                                const std::string& expiry = "12/29") {
        json value = {{"id", id},           {"type", type},         {"number", "4111111111111111"},
                      {"expDate", expiry},  {"nickname", id + " card"}, {"isPrimary", primary},
                      {"isCardAOOwned", owned}};
        return std::make_shared<rizirara::PaymentMethodEntity>(veltro::Decoder(value));
    }
    static std::shared_ptr<rizirara::PaymentPolicyEntity> policy(const json& entries) {
        const json value{{"minMaxAmounts", entries}};
        return std::make_shared<rizirara::PaymentPolicyEntity>(veltro::Decoder(value));
    }

    // Opens the screen as the bill card does, with the loads answered by `answers`.
    void open() {
        screen = MakePaymentViewController::makeScene();
        auto owner = screen->presenter();
        owner->setBillingSummaryInteractor(std::make_shared<FakeBilling>(answers));
        owner->setPaymentInteractor(std::make_shared<FakePayments>(answers));
        owner->setPaymentMethodInteractor(std::make_shared<FakeMethods>(answers));
        owner->setConfigurationInteractor(std::make_shared<FakeConfiguration>(answers));
        push(screen);
        loop->runUntilIdle();
    }
    // The screen comes back to the front: a new loading pass.
    void reappear() {
        screen->viewWillAppear(false);
        loop->runUntilIdle();
    }
    std::shared_ptr<MakePaymentPresenter> presenter() const { return screen->presenter(); }
    // A person types into the amount field: it starts editing, then each key.
    void typeAmount(const std::string& keys) {
        auto field = presenter()->amountField;
        ASSERT_TRUE(field);
        ASSERT_TRUE(UIDriver::replaceText(field, "").ok()) << UIDriver::lastResult().reason();
        for (char key : keys) ASSERT_TRUE(UIDriver::typeText(field, std::string(1, key)).ok());
        loop->runUntilIdle();
    }
    bool nextEnabled() const { return presenter()->nextButton && presenter()->nextButton->isEnabled(); }

    std::shared_ptr<Answers> answers;
    std::shared_ptr<MakePaymentViewController> screen;
};

TEST_F(MakePaymentTest, TypedDigitsEnterAtTheCentsEnd) {
    answers->methods = {method("PM-1", true)};
    open();
    ASSERT_TRUE(presenter()->amountField);
    EXPECT_EQ(presenter()->amountField->text(), "$80.00");  // the total due, in display form
    struct Case {
        std::string keys;
        std::string shown;
        double stored;
    };
    for (const Case& c : std::vector<Case>{{"5", "0.05", 0.05}, {"50", "0.50", 0.5}, {"1234", "12.34", 12.34}}) {
        typeAmount(c.keys);
        EXPECT_EQ(presenter()->amountField->text(), c.shown) << c.keys;
        ASSERT_TRUE(presenter()->postPaymentAmount()) << c.keys;
        EXPECT_DOUBLE_EQ(*presenter()->postPaymentAmount(), c.stored) << c.keys;
    }
    ASSERT_TRUE(UIDriver::deleteBackward(presenter()->amountField).ok());
    EXPECT_EQ(presenter()->amountField->text(), "1.23");
    ASSERT_TRUE(UIDriver::endEditing(presenter()->amountField).ok());
    EXPECT_EQ(presenter()->amountField->text(), "$1.23");
    EXPECT_DOUBLE_EQ(*presenter()->postPaymentAmount(), 1.23);
}

TEST_F(MakePaymentTest, TheTypedAmountAndChosenMethodSurviveAReload) {
    answers->methods = {method("PM-1", false), method("PM-2", true), method("PM-3", false)};
    open();
    EXPECT_EQ(presenter()->paymentMethodId(), "PM-2");  // the primary one, wherever it stands
    typeAmount("2500");
    presenter()->selectedPayment("PM-3");
    reappear();
    EXPECT_EQ(presenter()->paymentMethodId(), "PM-3");
    EXPECT_EQ(presenter()->paymentMethodNickName(), "PM-3 card");
    EXPECT_DOUBLE_EQ(presenter()->postPaymentAmount().value_or(0), 25.0);
    // A chosen method that is gone gives way to the primary one.
    answers->methods = {method("PM-1", false), method("PM-2", true)};
    reappear();
    EXPECT_EQ(presenter()->paymentMethodId(), "PM-2");
    // Neither primary: the first of the list.
    answers->methods = {method("PM-7", false), method("PM-8", false)};
    reappear();
    EXPECT_EQ(presenter()->paymentMethodId(), "PM-7");
}

TEST_F(MakePaymentTest, ChoosingAStoredMethodDropsAHeldOneTimeMethod) {
    answers->methods = {method("PM-1", true), method("PM-2", false)};
    open();
    presenter()->localSavedCredit("4111111111111111", "737", "12/29", "Ana Example", "30301", true, "");
    reappear();
    ASSERT_TRUE(presenter()->oneTimeCredit());
    EXPECT_FALSE(presenter()->paymentMethodId());
    // The row shows only the last four digits of the held card.
    EXPECT_EQ(presenter()->getDefaultPaymentMethod().first.find("4111111111111111"), std::string::npos);

    presenter()->selectedPayment("PM-2");
    reappear();
    EXPECT_FALSE(presenter()->oneTimeCredit());
    EXPECT_FALSE(presenter()->oneTimeChecking());
    EXPECT_EQ(presenter()->paymentMethodId(), "PM-2");
    EXPECT_EQ(presenter()->getDefaultPaymentMethod().first, "PM-2 card");

    // Saving a method to the wallet keeps a held one-time account.
    presenter()->localSavedChecking("000123456789", "021000021", "Savings box");
    presenter()->payment("PM-9");
    EXPECT_TRUE(presenter()->oneTimeChecking());
    EXPECT_EQ(presenter()->paymentMethodId(), "PM-9");
}

TEST_F(MakePaymentTest, NextFollowsAmountMethodExpiryAndOwnership) {
    struct Case {
        std::string name;
        MethodList methods;
        std::string keys;   // typed amount; empty keeps the total due
        bool enabled;
    };
    const std::vector<Case> cases{
        {"stored card, amount due", {method("PM-1", true)}, "", true},
        {"zero amount", {method("PM-1", true)}, "0", false},
        {"ownership unknown", {method("PM-1", true, "undefined")}, "", false},
        {"checking, ownership unknown", {method("PM-1", true, "undefined", "CHECKING_ACCOUNT")}, "", true},
        {"no method, no wallet", {}, "", false},
    };
    for (const Case& c : cases) {
        answers->methods = c.methods;
        open();
        if (!c.keys.empty()) typeAmount(c.keys);
        presenter()->manageRightButton();
        EXPECT_EQ(nextEnabled(), c.enabled) << c.name;
    }
}

TEST_F(MakePaymentTest, AnExpiredStoredCardNeedsAFutureExpiryBeforeNext) {
    answers->methods = {method("PM-1", true, "true", "CREDIT_CARD", "01/26")};
    open();
    ASSERT_TRUE(presenter()->expirydateField);
    presenter()->carrierTextFieldChanged(*presenter()->expirydateField);  // still 01/26
    EXPECT_FALSE(nextEnabled());
    presenter()->expirydateField->setText("04/28");
    presenter()->carrierTextFieldChanged(*presenter()->expirydateField);
    EXPECT_TRUE(nextEnabled());
}

TEST_F(MakePaymentTest, WithoutStoredMethodsTheWalletBecomesTheDefault) {
    answers->networks = {platform::PKPaymentNetwork::visa};
    answers->walletEligible = true;
    veltroui::ApplePayManager::setWalletNetworks({"Visa"});
    open();
    EXPECT_EQ(presenter()->paymentMethodId(), MakePaymentPresenter::kApplePayId);
    EXPECT_TRUE(nextEnabled());
    // Later passes leave amount and method alone, even with a stored method now.
    typeAmount("");
    answers->methods = {method("PM-1", true)};
    reappear();
    EXPECT_EQ(presenter()->paymentMethodId(), MakePaymentPresenter::kApplePayId);
    veltroui::ApplePayManager::setWalletNetworks({});
}

TEST_F(MakePaymentTest, AllowedBrandsComeFromTheBillPaymentEntryOnly) {
    answers->methods = {method("PM-1", true)};
    answers->policy = policy(json::array(
        {{{"transactionType", "ACTIVATION"}, {"non-wallet", {{"allowedPaymentMethods", {"AMEX"}}}}},
         {{"non-wallet", {{"allowedPaymentMethods", {"DISCOVER"}}}}},
         {{"transactionType", "BILL_PAY"},
          {"non-wallet", {{"allowedPaymentMethods", {"VISA", "SAVINGS", "VISA", "CHECKING"}}}}}}));
    open();
    const auto brands = presenter()->getallowedPaymentMethods();
    ASSERT_EQ(brands.size(), 2u);
    EXPECT_EQ(brands[0], rizirara::CardType::fromCardName("visa"));
    EXPECT_EQ(brands[1], rizirara::CardType::fromCardName("checking"));
}

TEST_F(MakePaymentTest, AFailedLoadOrMissingOwnershipTextsBuildNoForm) {
    answers->methods = {method("PM-1", true)};
    answers->poofDisclaimer = std::nullopt;
    open();
    EXPECT_FALSE(presenter()->amountField);
    ASSERT_TRUE(presenter()->errorEntity());

    answers->poofDisclaimer = "The owner agrees.";
    answers->billError = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_INTERNAL);
    open();
    EXPECT_FALSE(presenter()->amountField);
    int editPaymentEvents = 0;
    for (const auto& event : analytics->events) editPaymentEvents += event.name.find("Edit Payment") != std::string::npos;
    EXPECT_GE(editPaymentEvents, 1);
}

TEST_F(MakePaymentTest, AmountErrorsNameTheLimitThatWasBroken) {
    answers->methods = {method("PM-1", true)};
    open();
    EXPECT_FALSE(presenter()->checkAmount("$80.00"));
    EXPECT_EQ(presenter()->checkAmount("abc"), veltro::getLocalizedString("Billing.PaymentAmount.Label"));
    EXPECT_EQ(presenter()->checkAmount("$999,999.00"), veltro::PaymentAmountChecks::amountExceedsString());
}

} // namespace make_payment_presenter_tests
