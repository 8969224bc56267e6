/*
 * Fakes and a fixture for driving the buyout screen through its loads and payoffs without a
 * gateway. One shared BuyoutAnswers object holds what the loads will return; the fixture fills it
 * in SetUp(), tests adjust it before open(), and the fakes read it when their answer is delivered.
 * open() hands the fakes to the presenter, pushes the screen and runs the loop until the queued
 * answers have arrived. Payoffs work differently: they are recorded and left unanswered, so a test
 * calls authorize(), inspects what was sent and then calls accept() or refuse() on the payments
 * fake.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/ApplePayPayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePayoffCheckingRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PayOffEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentPolicyEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/WalletPayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PastPaymentsInteractor.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "Rizirara/Domain/SubscriptionContract/BuyoutInfoEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractorProtocol.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro::testing {

// What the buyout screen's loads answer; each answer arrives on a later turn
// of the main queue, except where `methodsFailAtOnce` says otherwise.
struct BuyoutAnswers {
    nlohmann::json contracts = nlohmann::json::array();
    // Left empty, the figures load fails with error_INTERNAL even when `figuresError` is not set.
    std::optional<nlohmann::json> figures;
    std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>> methods;
    // Null unless a test sets it; the policy load then still succeeds and passes on the null
    // pointer.
    std::shared_ptr<rizirara::PaymentPolicyEntity> policy;
    bool walletEligible = false;
    std::vector<platform::PKPaymentNetwork> networks;
    std::shared_ptr<ErrorEntity> contractsError;
    std::shared_ptr<ErrorEntity> figuresError;
    std::shared_ptr<ErrorEntity> methodsError;
    // Has an effect only together with `methodsError`; alone it changes nothing and the methods
    // arrive as usual.
    bool methodsFailAtOnce = false;
    // Sequence numbers in call order, noted when the figures are requested and not when they are
    // answered, so repeated loads show up as repeated entries.
    std::vector<int> figuresAskedFor;
};

class BuyoutContracts : public rizirara::SubscriptionContractInteractorProtocol {
public:
    explicit BuyoutContracts(std::shared_ptr<BuyoutAnswers> a) : answers(std::move(a)) {}
    // Calls none of its blocks, as do the loan calls below: code that waits for one of them gets
    // no answer from this fake.
    void getSubscriptionContractFromNetwork(rizirara::SubscriptionContractBlock, rizirara::FailureBlock,
                                            rizirara::ShowStatusBlock) override {}
    void getSubscriptionContract(std::optional<std::string>, rizirara::SubscriptionContractBlock success,
                                 rizirara::FailureBlock failure, rizirara::ShowStatusBlock) override {
        // The block captures the shared answers and not `this`, so it stays valid if the fake is
        // gone by the time it runs. The fields are read on that later turn, so a change made
        // between the request and its answer still counts.
        auto a = answers;
        platform::DispatchQueue::main()->async([a, success, failure] {
            if (a->contractsError) return failure(a->contractsError);
            // The entity is decoded from a document shaped like a reply, so tests describe
            // contracts as JSON and the real decoding is exercised too.
            const nlohmann::json document{{"contracts", a->contracts}};
            success(std::make_shared<rizirara::SubscriptionContractEntity>(Decoder(document)));
        });
    }
    void createLoanContract(int, rizirara::LoanContractBlock, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {}
    void submitLoanContract(std::shared_ptr<rizirara::LoanContractEntity>, int, rizirara::ContractBoolBlock,
                            rizirara::FailureBlock, rizirara::ShowStatusBlock) override {}
    void deleteLoanContract(int, rizirara::ContractBoolBlock, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {}
    void getLoanContractDocument(int, std::shared_ptr<rizirara::LoanContractEntity>, rizirara::DocumentFileBlock,
                                 rizirara::FailureBlock, rizirara::ShowStatusBlock) override {}
    void getBuyoutInfo(int sequenceNumber, rizirara::BuyoutInfoBlock success, rizirara::FailureBlock failure,
                       rizirara::ShowStatusBlock) override {
        answers->figuresAskedFor.push_back(sequenceNumber);
        auto a = answers;
        platform::DispatchQueue::main()->async([a, success, failure] {
            // An explicit error wins over figures that are also set; the internal error stands in
            // only when there are neither figures nor an error.
            if (a->figuresError || !a->figures) {
                return failure(a->figuresError ? a->figuresError
                                               : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL));
            }
            success(std::make_shared<rizirara::BuyoutInfoEntity>(Decoder(*a->figures)));
        });
    }
    std::shared_ptr<BuyoutAnswers> answers;
};

// Replaces just the loading of the methods; whatever else the base class does stays as it is.
class BuyoutMethods : public rizirara::PaymentMethodInteractorImpl {
public:
    explicit BuyoutMethods(std::shared_ptr<BuyoutAnswers> a) : answers(std::move(a)) {}
    void getPaymentMethods(PaymentMethodsBlock success, rizirara::FailureBlock failure,
                           rizirara::ShowStatusBlock) override {
        // Runs the failure block before this call returns, which lets a test cover a caller that
        // is still in the middle of starting its loads.
        if (answers->methodsError && answers->methodsFailAtOnce) return failure(answers->methodsError);
        auto a = answers;
        platform::DispatchQueue::main()->async([a, success, failure] {
            if (a->methodsError) return failure(a->methodsError);
            success(a->methods);
        });
    }
    std::shared_ptr<BuyoutAnswers> answers;
};

class BuyoutConfiguration : public rizirara::ConfigurationInteractorImpl {
public:
    void getData(rizirara::VoidBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        platform::DispatchQueue::main()->async([success] { success(); });
    }
    // Any key other than `POOF_Question` gets the terms sentence, so a lookup never comes back
    // empty here.
    std::optional<std::string> getString(const std::string& key) override {
        return key == "POOF_Question" ? "Is the card holder the account owner?" : "The owner agrees to the terms.";
    }
};

// Answers the policy and wallet questions; records every payoff and holds its
// answer until the test gives it.
class BuyoutPayments : public rizirara::PaymentInteractorImpl {
public:
    explicit BuyoutPayments(std::shared_ptr<BuyoutAnswers> a) : answers(std::move(a)) {}
    void getPaymentPolicy(PaymentPolicyBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        auto a = answers;
        // There is no failure path: neither this load nor the wallet one below looks at an error
        // field.
        platform::DispatchQueue::main()->async([a, success] { success(a->policy); });
    }
    void getApplePayNetworksAndEligibility(bool, NetworksBlock success, rizirara::ShowStatusBlock) override {
        auto a = answers;
        platform::DispatchQueue::main()->async([a, success] { success(a->networks, a->walletEligible); });
    }
    // The four overloads differ only in the type of the body. Each passes hold() its own tag, so
    // `kinds` tells which request the screen chose, and encodes the body at once, so later changes
    // to the entity do not alter the record.
    void postPayoff(bool partial, std::shared_ptr<rizirara::WalletPayoffRequestEntity> body, PayOffBlock success,
                    rizirara::FailureBlock failure, rizirara::ShowStatusBlock status) override {
        hold("stored", partial, body->encode(), std::move(success), std::move(failure), std::move(status));
    }
    void postPayoff(bool partial, std::shared_ptr<rizirara::OneTimePayoffRequestEntity> body, PayOffBlock success,
                    rizirara::FailureBlock failure, rizirara::ShowStatusBlock status) override {
        hold("card", partial, body->encode(), std::move(success), std::move(failure), std::move(status));
    }
    void postPayoff(bool partial, std::shared_ptr<rizirara::OneTimePayoffCheckingRequestEntity> body,
                    PayOffBlock success, rizirara::FailureBlock failure, rizirara::ShowStatusBlock status) override {
        hold("checking", partial, body->encode(), std::move(success), std::move(failure), std::move(status));
    }
    void postPayoff(bool partial, std::shared_ptr<rizirara::ApplePayPayoffRequestEntity> body, PayOffBlock success,
                    rizirara::FailureBlock failure, rizirara::ShowStatusBlock status) override {
        hold("wallet", partial, body->encode(), std::move(success), std::move(failure), std::move(status));
    }

    // What a payoff of unknown outcome reloads.
    void getFuturePayments(FuturePaymentsBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        ++futureLoads;
        if (success) success({});
    }

    // Adds one entry to each of the three lists, so the same index in `kinds`, `partials` and
    // `bodies` describes one payoff. There is room for the blocks of a single payoff: a second one
    // before an answer replaces the first one's blocks, though both stay in the lists.
    void hold(std::string kind, bool partial, nlohmann::json body, PayOffBlock success, rizirara::FailureBlock failure,
              rizirara::ShowStatusBlock status) {
        kinds.push_back(std::move(kind));
        partials.push_back(partial);
        bodies.push_back(std::move(body));
        pendingSuccess = std::move(success);
        pendingFailure = std::move(failure);
        // The request's network work goes through the status block.
        if (status) status([] {});
    }
    // Needs a payoff that is held and not yet answered. The block is moved to a local and the
    // other one cleared before the call, so a payoff started from inside the answer can store its
    // own blocks without their being wiped afterwards.
    void accept(const std::string& confirmation) {
        auto answer = std::move(pendingSuccess);
        pendingFailure = nullptr;
        const nlohmann::json paid{{"confirmation", confirmation}, {"paymentId", "PAY-1"}};
        answer(std::make_shared<rizirara::PayOffEntity>(Decoder(paid)));
    }
    // Mirror of accept(), with the same precondition; `code` is what a test varies to tell one
    // refusal from another.
    void refuse(const std::string& code) {
        auto answer = std::move(pendingFailure);
        pendingSuccess = nullptr;
        answer(std::make_shared<ErrorEntity>(ErrorConstants::error_EXTERNAL, code, "refused", 400));
    }

    std::shared_ptr<BuyoutAnswers> answers;
    std::vector<std::string> kinds;
    std::vector<bool> partials;
    std::vector<nlohmann::json> bodies;
    PayOffBlock pendingSuccess;
    rizirara::FailureBlock pendingFailure;
    // Together with `loads` in BuyoutHistory, shows whether a payoff's outcome made the screen
    // reload; both count requests, including those without a success block.
    int futureLoads = 0;
};

// The payment history a payoff of unknown outcome reloads.
class BuyoutHistory : public rizirara::PastPaymentsInteractor {
public:
    void getPastPayments(PastPaymentsBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        ++loads;
        if (success) success({});
    }
    int loads = 0;
};

// The buyout screen opened by name with a sequence number over a plain
// screen, its loads and payoffs answered by the fakes above.
class BuyoutScreenTest : public ScreenTest {
protected:
    // Passes the Luhn check, and its last four digits match the masked number that method() gives.
    static constexpr const char* kCardNumber = "4111111111111111";

    void SetUp() override {
        ScreenTest::SetUp();
        // Fixed before the session starts, so time-dependent results are the same on every run;
        // the moment lies before the `12/29` expiry that method() gives.
        loop->clock()->setNow(testsupport::utc(2026, 3, 3, 12));
        startDeviceSession();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before any screen reads it. authorize() finds its button by the text "Authorize", so
        // changing that value here breaks the helper.
        std::ofstream(resources / "Localizable_en.json") << nlohmann::json{
            {"Own.It.Now", "Own it now"},
            {"Unbilled.Taxes", "Unbilled taxes"},
            {"Amount.Due.Today", "Amount due today"},
            {"Continue", "Continue"},
            {"Cancel", "Cancel"},
            {"Billing.QuickPay.Authorize", "Authorize"},
            {"Billing.QuickPay.Edit", "Edit"},
            {"ApplePay.Title", "Mobile wallet"},
            {"Billing.MakePayment.DefaultMethodName", "Your payment method"},
            {"ManagePayment.Expired.Title", "Expired"},
            {"ManagePayment.Expires.Title", "Expires"},
            {"ManagePayment.AddPayment.Title", "Add a payment method"},
            {"Billing.MakePayment.OutcomeUnknown", "Payoff outcome unknown"},
            {"Billing.MakePayment.ReceivedNoConfirmation", "Payoff received, no confirmation"}}
                                                             .dump();
        answers = std::make_shared<BuyoutAnswers>();
        // The lease that open() asks for by default, number 3, is deliberately second: a screen
        // that simply took the first contract would show "Testpen" instead of "Testtab 10".
        answers->contracts = nlohmann::json::array({lease(4, "Testpen"), lease(3, "Testtab 10")});
        // The figures add up: 210 + 17.33 = 227.33. Keep the total in step when changing either
        // part.
        answers->figures = nlohmann::json{{"amtFromCustToPurchase", 210}, {"unbilledTaxAmount", 17.33},
                                          {"totalPayoffAmount", 227.33}};
        // Shares the `answers` object made above. Tests should change its fields and not assign a
        // new object, or this fake would go on reading the old one.
        payments = std::make_shared<BuyoutPayments>(answers);
    }
    void TearDown() override {
        // The wallet settings are static and outlive the fixture, so they are reset here even for
        // tests that never called useWallet(); otherwise one test's wallet would show up in the
        // next.
        platform::PaymentAuthorizationViewController::setWalletAvailable(false);
        platform::PaymentAuthorizationViewController::setWalletNetworks({});
        veltroui::ApplePayManager::setWalletNetworks({});
        // Releases the blocks of a payoff that was never answered, with whatever they captured,
        // before the base class tears down. The check covers a SetUp() that stopped before
        // `payments` was made.
        if (payments) {
            payments->pendingSuccess = nullptr;
            payments->pendingFailure = nullptr;
        }
        ScreenTest::TearDown();
    }

    static nlohmann::json lease(int sequenceNumber, const std::string& itemName) {
        return {{"contractType", "LEASE"},  {"contractTermInMonths", 18}, {"durationInMonths", 5},
                {"leaseSequenceNumber", sequenceNumber}, {"itemName", itemName}};
    }
    // Builds a card that `extra` can adjust key by key: a null value removes the key, any other
    // value replaces or adds it. With id "A" the nickname is "A card"; an `extra` of {"nickname":
    // null} yields a card without a nickname. Note that `isCardAOOwned` is text while `isPrimary`
    // is a boolean.
    static std::shared_ptr<rizirara::PaymentMethodEntity> method(const std::string& id, const nlohmann::json& extra = {}) {
        nlohmann::json value = {{"id", id},          {"type", "CREDIT_CARD"}, {"number", "************1111"},
                                {"expDate", "12/29"}, {"nickname", id + " card"}, {"isPrimary", false},
                                {"isCardAOOwned", "true"}};
        for (const auto& [key, field] : extra.items()) {
            if (field.is_null()) {
                value.erase(key);
            } else {
                value[key] = field;
            }
        }
        return std::make_shared<rizirara::PaymentMethodEntity>(Decoder(value));
    }
    // Sets the wallet up in all three places that hold it: the interactor's answer, the manager
    // and the authorization sheet. Call it before open(), whose loads read the answer.
    void useWallet() {
        answers->walletEligible = true;
        answers->networks = {platform::PKPaymentNetwork::visa};
        veltroui::ApplePayManager::setWalletNetworks({"Visa"});
        platform::PaymentAuthorizationViewController::setWalletAvailable(true);
        platform::PaymentAuthorizationViewController::setWalletNetworks({platform::PKPaymentNetwork::visa});
    }

    // Opens the screen by its storyboard's name, as its opener does.
    void open(std::optional<int> sequenceNumber = 3) {
        screen = std::dynamic_pointer_cast<ZuvaBuyoutViewController>(
            platform::Storyboard::named(ZuvaBuyoutViewController::kStoryboard)->instantiateInitialViewController());
        ASSERT_TRUE(screen);
        // The number and the fakes are set before push(), so that the loads of the appearing
        // screen already meet them.
        screen->setSequenceNumber(sequenceNumber);
        auto owner = screen->zuvaBuyoutPresenter();
        owner->setContractInteractor(std::make_shared<BuyoutContracts>(answers));
        owner->setPaymentMethodInteractor(std::make_shared<BuyoutMethods>(answers));
        owner->setConfigurationInteractor(std::make_shared<BuyoutConfiguration>());
        owner->setPaymentInteractor(payments);
        owner->setPastPaymentsInteractor(history);
        push(screen);
        loop->runUntilIdle();
    }
    // Triggers another appearance directly, without covering the screen first, and waits for any
    // loads it starts.
    void reappear() {
        screen->viewDidAppear(false);
        loop->runUntilIdle();
    }
    std::shared_ptr<ZuvaBuyoutPresenter> presenter() const { return screen->zuvaBuyoutPresenter(); }
    // Also false while the presenter has no button yet, so a false result does not prove that a
    // disabled button is on screen.
    bool continueEnabled() const { return presenter()->authorizeButton && presenter()->authorizeButton->isEnabled(); }
    // Searches the whole window, not just this screen's own view.
    bool shows(const std::string& text) const { return static_cast<bool>(platform::UIDriver::findText(window, text)); }
    // Continue, then Authorize on the review sheet.
    void authorize() {
        // The loop runs after this tap so that the review sheet is up before its button is looked
        // for, and again after the second tap so that the payoff has reached `payments`, where it
        // waits for accept() or refuse().
        ASSERT_TRUE(platform::UIDriver::tapButton(presenter()->authorizeButton).ok())
            << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
        ASSERT_TRUE(platform::UIDriver::tapText(window, "Authorize").ok()) << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // Null when nothing is presented, and also when the presented controller is of another type.
    std::shared_ptr<platform::PaymentAuthorizationViewController> walletSheet() const {
        return std::dynamic_pointer_cast<platform::PaymentAuthorizationViewController>(screen->presentedViewController());
    }

    std::shared_ptr<BuyoutAnswers> answers;
    std::shared_ptr<BuyoutPayments> payments;
    // Made with the fixture, so unlike `payments` it exists before SetUp() runs; it needs no
    // answers.
    std::shared_ptr<BuyoutHistory> history = std::make_shared<BuyoutHistory>();
    std::shared_ptr<ZuvaBuyoutViewController> screen;
};

} // namespace veltro::testing
