/*
 * Runs the make-payment screen against fake interactors that share one Answers object. A test
 * adjusts that object, then open() hands the fakes to the presenter, pushes the screen and drains
 * the main queue so the queued loads are delivered. The queued blocks read Answers when they run,
 * not when the load is requested, so a changed field shows up in the next pass started by
 * reappear(). Payment posts take another path: they go to a scripted interactor and wait there
 * until the test answers them or TearDown drops them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractorImpl.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/FuturePayment.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentPolicyEntity.hpp"
#include "Rizirara/Domain/Payment/PastPaymentsInteractor.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/MakePayment/ScriptedPaymentInteractor.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro::testing::make_payment_screen {

using json = nlohmann::json;
using platform::UIDriver;
using veltro::MakePaymentPresenter;
using veltro::MakePaymentViewController;
using MethodList = MakePaymentPresenter::MethodList;

// The make-payment screen in the application's window with every load and
// post answered by fakes.
// What the loads answer, on the main queue as the domain answers.
struct Answers {
    // Handed to the success block as it stands, null included, unless billError is set. SetUp
    // fills it with a bill of 80.
    std::shared_ptr<rizirara::FinancialStatus> bill;
    MethodList methods;
    bool autopay = false;
    std::vector<std::shared_ptr<rizirara::FuturePayment>> future;
    std::vector<platform::PKPaymentNetwork> networks;
    // Sent with both networks answers, so the second one cannot differ in eligibility.
    bool walletEligible = false;
    std::shared_ptr<rizirara::PaymentPolicyEntity> policy;
    // Returned for the key "POOF_Question"; every other key gets poofDisclaimer. Resetting one of
    // them to nullopt makes the configuration report no string.
    std::optional<std::string> poofQuestion = "Do you own the account?";
    std::optional<std::string> poofDisclaimer = "The owner agrees.";
    // A non-null error wins over the value of the same load: with both bill and billError set,
    // only the failure block runs. The two errors below work the same way.
    std::shared_ptr<veltro::ErrorEntity> billError;
    std::shared_ptr<veltro::ErrorEntity> futureError;
    std::shared_ptr<veltro::ErrorEntity> policyError;
    // A second answer of the wallet's networks in the same pass, as the
    // payments facade gives one per policy entry that allows the wallet; the
    // policy then answers last.
    std::optional<std::vector<platform::PKPaymentNetwork>> laterNetworks;
    // The posts, held until a test answers them; the reloads of the payments to come and of the history.
    std::shared_ptr<veltro::testing::ScriptedPaymentInteractor> posts =
        std::make_shared<veltro::testing::ScriptedPaymentInteractor>();
    // Both counters go up when the load is requested, before its answer is delivered, and the
    // fakes never reset them. After a second pass a test should compare against the earlier count.
    int futureLoads = 0;
    int historyLoads = 0;
};

class FakeBilling : public rizirara::BillingSummaryInteractorImpl {
public:
    explicit FakeBilling(std::shared_ptr<Answers> a) : answers(std::move(a)) {}
    void getBillingSummary(FinancialStatusBlock success, rizirara::FailureBlock failure,
                           rizirara::ShowStatusBlock) override {
        // The block holds its own reference to Answers, so it stays valid even if the fake is gone
        // by the time the queue runs it.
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
    void getFuturePayments(FuturePaymentsBlock success, rizirara::FailureBlock failure,
                           rizirara::ShowStatusBlock) override {
        ++answers->futureLoads;
        auto a = answers;
        platform::DispatchQueue::main()->async([a, success, failure] {
            if (a->futureError) return failure(a->futureError);
            success(a->future);
        });
    }
    // The four post overloads forward at once instead of going through the queue, which leaves the
    // moment and the outcome of the answer to the scripted interactor.
    void postPayment(std::shared_ptr<rizirara::WalletPaymentRequestEntity> body, PaymentBlock success,
                     rizirara::FailureBlock failure, rizirara::ShowStatusBlock status) override {
        answers->posts->postPayment(std::move(body), std::move(success), std::move(failure), std::move(status));
    }
    void postPayment(std::shared_ptr<rizirara::OneTimePaymentRequestEntity> body, PaymentBlock success,
                     rizirara::FailureBlock failure, rizirara::ShowStatusBlock status) override {
        answers->posts->postPayment(std::move(body), std::move(success), std::move(failure), std::move(status));
    }
    void postPayment(std::shared_ptr<rizirara::OneTimePaymentCheckingRequestEntity> body, PaymentBlock success,
                     rizirara::FailureBlock failure, rizirara::ShowStatusBlock status) override {
        answers->posts->postPayment(std::move(body), std::move(success), std::move(failure), std::move(status));
    }
    // This overload has no status block, so it reaches the three-argument form of the scripted
    // post.
    void postPayment(std::shared_ptr<rizirara::ApplePayRequestEntity> body, PaymentBlock success,
                     rizirara::FailureBlock failure) override {
        answers->posts->postPayment(std::move(body), std::move(success), std::move(failure));
    }
    void getPaymentPolicy(PaymentPolicyBlock success, rizirara::FailureBlock failure,
                          rizirara::ShowStatusBlock) override {
        auto a = answers;
        // One block serves both the delayed and the immediate path, so the choice between error
        // and policy is the same in each. Whether to delay is decided at the call, while
        // policyError and policy are read when the block runs.
        const auto answer = [a, success, failure] {
            if (a->policyError) return failure(a->policyError);
            success(a->policy);
        };
        // With a second answer of the wallet's networks, the policy answers
        // after it: the pass must still wait for the policy.
        if (a->laterNetworks) return platform::DispatchQueue::main()->asyncAfter(1.0, answer);
        platform::DispatchQueue::main()->async(answer);
    }
    void getApplePayNetworksAndEligibility(bool, NetworksBlock success, rizirara::ShowStatusBlock) override {
        auto a = answers;
        platform::DispatchQueue::main()->async([a, success] {
            // Both answers are given inside one block, so no other main-queue work can run between
            // them.
            success(a->networks, a->walletEligible);
            // The test is for presence, not content: an engaged but empty list still produces a
            // second answer, with no networks in it.
            if (a->laterNetworks) success(*a->laterNetworks, a->walletEligible);
        });
    }
    std::shared_ptr<Answers> answers;
};

class FakeMethods : public rizirara::PaymentMethodInteractorImpl {
public:
    explicit FakeMethods(std::shared_ptr<Answers> a) : answers(std::move(a)) {}
    // The failure block is unnamed because this load always succeeds; methods and autopay arrive
    // together in a single call.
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
        // Only signals that the data is ready. The strings are fetched separately through
        // getString, which answers synchronously.
        platform::DispatchQueue::main()->async([success] { success(); });
    }
    std::optional<std::string> getString(const std::string& key) override {
        return key == "POOF_Question" ? answers->poofQuestion : answers->poofDisclaimer;
    }
    std::shared_ptr<Answers> answers;
};

class FakeHistory : public rizirara::PastPaymentsInteractor {
public:
    explicit FakeHistory(std::shared_ptr<Answers> a) : answers(std::move(a)) {}
    // The history is always empty; what a test can observe here is the number of requests.
    void getPastPayments(PastPaymentsBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        ++answers->historyLoads;
        platform::DispatchQueue::main()->async([success] { success({}); });
    }
    std::shared_ptr<Answers> answers;
};

class MakePaymentTest : public veltro::testing::ScreenTest {
protected:
    void TearDown() override {
        // The posts a test never answered hold the screen's blocks.
        answers->posts->forget();
        ScreenTest::TearDown();
    }
    void SetUp() override {
        ScreenTest::SetUp();
        // Fixes the current time at 3 March 2026, so the bill's due date of 15 March is twelve
        // days ahead and the default card expiry of 12/29 has not passed.
        loop->clock()->setNow(testsupport::utc(2026, 3, 3, 12));
        startDeviceSession();
        // The dictionary is read, two limits are replaced and the whole is written back, so the
        // other keys keep their values. The limits are strings, and the default bill of 80 lies
        // between 1 and 2000.
        auto configuration = veltro::ConfigManager::configurationDict();
        configuration["credit_card_min_payment_amount"] = "1";
        configuration["credit_card_max_payment_amount"] = "2000";
        veltro::ConfigManager::setConfigurationDict(configuration);
        // Exists before the test body runs, so a test can edit it ahead of open(). The fakes keep
        // the pointer they get there; after that, change the fields rather than assign a new
        // object.
        answers = std::make_shared<Answers>();
        answers->bill = bill(80);
    }

    static std::shared_ptr<rizirara::FinancialStatus> bill(double totalDue) {
        // Goes through the entity's decoding constructor, so the keys must match what it reads.
        // Only totalDue varies between tests.
        json value = {{"aslAccount", false}, {"totalDue", totalDue},  {"recentPaymentsTotal", 0},
                      {"dueDate", "2026-03-15"}, {"lastPayment", 0}, {"recentBillSequenceNumber", 2}};
        return std::make_shared<rizirara::FinancialStatus>(veltro::Decoder(value));
    }
    static std::shared_ptr<rizirara::PaymentMethodEntity> method(const std::string& id, bool primary,
                                                                const std::string& owned = "true",
                                                                const std::string& type = "CREDIT_CARD",
                                                                const std::string& expiry = "12/29") {
        // Ownership is passed as a string while isPrimary is a JSON boolean. The nickname comes
        // from the id: method("a", true) is named "a card". The number is the same for every
        // method, so tell them apart by id or nickname.
        json value = {{"id", id},           {"type", type},         {"number", "4111111111111111"},
                      {"expDate", expiry},  {"nickname", id + " card"}, {"isPrimary", primary},
                      {"isCardAOOwned", owned}};
        return std::make_shared<rizirara::PaymentMethodEntity>(veltro::Decoder(value));
    }
    static std::shared_ptr<rizirara::PaymentPolicyEntity> policy(const json& entries) {
        // The entries become the value of a single key, so an array passed in stays an array under
        // "minMaxAmounts".
        const json value{{"minMaxAmounts", entries}};
        return std::make_shared<rizirara::PaymentPolicyEntity>(veltro::Decoder(value));
    }

    // Opens the screen as the bill card does, with the loads answered by `answers`.
    void open() {
        screen = MakePaymentViewController::makeScene();
        auto owner = screen->presenter();
        // All five fakes must be in place before push, since showing the screen can start the
        // loads.
        owner->setBillingSummaryInteractor(std::make_shared<FakeBilling>(answers));
        owner->setPaymentInteractor(std::make_shared<FakePayments>(answers));
        owner->setPaymentMethodInteractor(std::make_shared<FakeMethods>(answers));
        owner->setConfigurationInteractor(std::make_shared<FakeConfiguration>(answers));
        owner->setPastPaymentsInteractor(std::make_shared<FakeHistory>(answers));
        push(screen);
        loop->runUntilIdle();
    }
    // The screen comes back to the front: a new loading pass.
    void reappear() {
        // Calls the appearance hook directly on the existing screen, so the presenter and its
        // fakes are kept and change of answers must be made beforehand.
        screen->viewWillAppear(false);
        loop->runUntilIdle();
    }
    // Valid only after open(), which creates the screen.
    std::shared_ptr<MakePaymentPresenter> presenter() const { return screen->presenter(); }
    // A person types into the amount field: it starts editing, then each key.
    void typeAmount(const std::string& keys) {
        auto field = presenter()->amountField;
        // A failed ASSERT leaves this helper but not the calling test, which carries on unless it
        // checks for a fatal failure itself.
        ASSERT_TRUE(field);
        ASSERT_TRUE(UIDriver::replaceText(field, "").ok()) << UIDriver::lastResult().reason();
        // One call per character, so "12.5" reaches the field as four separate edits and any
        // formatting or validation sees each intermediate text.
        for (char key : keys) ASSERT_TRUE(UIDriver::typeText(field, std::string(1, key)).ok());
        loop->runUntilIdle();
    }
    // Also false when there is no button at all, so a false result alone does not prove that a
    // disabled button is on screen.
    bool nextEnabled() const { return presenter()->nextButton && presenter()->nextButton->isEnabled(); }

    std::shared_ptr<Answers> answers;
    // Declared after answers, so the fixture's reference to the screen is released first.
    std::shared_ptr<MakePaymentViewController> screen;
};

} // namespace veltro::testing::make_payment_screen
