/*
 * Gives lease screen tests a scripted contract service and a fixture that drives it. A test fills
 * the shared LeaseAnswers, hands the LeaseContracts fake to its screen, and runs the loop so the
 * queued answers arrive. The fake and the fixture hold the same LeaseAnswers, so what the test
 * changes there reaches the fake, and what the fake records can be checked by the test. Signing
 * and cancelling instead park their callbacks in that struct until answerSigning releases one of
 * them.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/SubscriptionContract/LoanContractEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractorProtocol.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {

// What the lease screens' contract service answers. Loads answer on a later
// turn of the main queue; signing and cancelling are held until the test
// answers them, so a second tap meanwhile can be seen.
struct LeaseAnswers {
    // Raw entries, wrapped under "contracts" and decoded only when the queued answer runs, so a
    // test may still change them after the screen has asked.
    nlohmann::json contracts = nlohmann::json::array();
    std::shared_ptr<ErrorEntity> contractsError;
    nlohmann::json loan = {{"loanNumber", "LN-7"}, {"salesTax", 39.64}};
    std::shared_ptr<ErrorEntity> loanError;
    // Left empty with no documentError, a document request still fails, with error_INTERNAL.
    std::optional<std::filesystem::path> document;
    std::shared_ptr<ErrorEntity> documentError;

    // Counts both ways of loading contracts, since they share load().
    int contractLoads = 0;
    std::vector<int> loansAskedFor;
    // Loan number and sequence number of each signing, in call order; a null loan is recorded with
    // an empty number.
    std::vector<std::pair<std::string, int>> signed_;
    std::vector<int> cancelled;
    std::vector<int> documentsAskedFor;
    // There is one slot for signing and cancelling together: a second request replaces the
    // callbacks of the first, while signed_ and cancelled keep a record of both.
    std::function<void(bool)> pendingSuccess;
    rizirara::FailureBlock pendingFailure;
};

class LeaseContracts : public rizirara::SubscriptionContractInteractorProtocol {
public:
    explicit LeaseContracts(std::shared_ptr<LeaseAnswers> a) : answers(std::move(a)) {}
    void getSubscriptionContractFromNetwork(rizirara::SubscriptionContractBlock success, rizirara::FailureBlock failure,
                                            rizirara::ShowStatusBlock status) override {
        load(std::move(success), std::move(failure), std::move(status));
    }
    // The first argument is ignored, so this answers exactly like the network load.
    void getSubscriptionContract(std::optional<std::string>, rizirara::SubscriptionContractBlock success,
                                 rizirara::FailureBlock failure, rizirara::ShowStatusBlock status) override {
        load(std::move(success), std::move(failure), std::move(status));
    }
    void createLoanContract(int sequenceNumber, rizirara::LoanContractBlock success, rizirara::FailureBlock failure,
                            rizirara::ShowStatusBlock) override {
        answers->loansAskedFor.push_back(sequenceNumber);
        auto a = answers;
        // The block captures the shared answers and not this, so it can still run after the fake
        // is gone. The error is looked up when the block runs, not when the loan is asked for.
        platform::DispatchQueue::main()->async([a, success, failure] {
            if (a->loanError) return failure(a->loanError);
            success(std::make_shared<rizirara::LoanContractEntity>(Decoder(a->loan)));
        });
    }
    void submitLoanContract(std::shared_ptr<rizirara::LoanContractEntity> loan, int sequenceNumber,
                            rizirara::ContractBoolBlock success, rizirara::FailureBlock failure,
                            rizirara::ShowStatusBlock status) override {
        answers->signed_.emplace_back(loan ? loan->loanNumber : "", sequenceNumber);
        hold(std::move(success), std::move(failure), std::move(status));
    }
    void deleteLoanContract(int sequenceNumber, rizirara::ContractBoolBlock success, rizirara::FailureBlock failure,
                            rizirara::ShowStatusBlock status) override {
        answers->cancelled.push_back(sequenceNumber);
        hold(std::move(success), std::move(failure), std::move(status));
    }
    void getLoanContractDocument(int sequenceNumber, std::shared_ptr<rizirara::LoanContractEntity>,
                                 rizirara::DocumentFileBlock success, rizirara::FailureBlock failure,
                                 rizirara::ShowStatusBlock status) override {
        answers->documentsAskedFor.push_back(sequenceNumber);
        auto a = answers;
        // The request is recorded at once, but the answer takes two steps: this work must be run
        // first, and it then queues the reply on the main queue.
        auto work = [a, success, failure] {
            platform::DispatchQueue::main()->async([a, success, failure] {
                // An error wins over a document when both are set.
                if (a->documentError || !a->document) {
                    return failure(a->documentError ? a->documentError
                                                    : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL));
                }
                success(*a->document);
            });
        };
        // With a status block, the work is handed over and the reply depends on that block running
        // it; without one it starts here.
        if (status) return status(work);
        work();
    }
    // Neither callback is called, so a caller that waits for buyout figures from this fake gets no
    // answer.
    void getBuyoutInfo(int, rizirara::BuyoutInfoBlock, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {}

    std::shared_ptr<LeaseAnswers> answers;
    // The contracts load fails with a null error.
    bool failWithoutError = false;

private:
    void load(rizirara::SubscriptionContractBlock success, rizirara::FailureBlock failure,
              rizirara::ShowStatusBlock) {
        ++answers->contractLoads;
        auto a = answers;
        // The bare flag is copied at the time of the call, whereas contractsError is read when the
        // block runs. With only the flag set, failure receives a null pointer; with both set, it
        // receives contractsError.
        platform::DispatchQueue::main()->async([a, success, failure, bare = failWithoutError] {
            if (a->contractsError || bare) return failure(a->contractsError);
            const nlohmann::json document{{"contracts", a->contracts}};
            success(std::make_shared<rizirara::SubscriptionContractEntity>(Decoder(document)));
        });
    }
    void hold(rizirara::ContractBoolBlock success, rizirara::FailureBlock failure, rizirara::ShowStatusBlock status) {
        answers->pendingSuccess = std::move(success);
        answers->pendingFailure = std::move(failure);
        // The status block gets empty work, so running it does not answer the request; only the
        // parked callbacks do.
        if (status) status([] {});
    }
};

// A lease screen opened over a plain screen of the Account tab, its contract
// service answered by the fake above.
class LeaseScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        startDeviceSession();
        answers = std::make_shared<LeaseAnswers>();
        contracts = std::make_shared<LeaseContracts>(answers);
    }
    void TearDown() override {
        // Parked callbacks may own what they captured, so they are released before the base
        // fixture is torn down.
        answers->pendingSuccess = nullptr;
        answers->pendingFailure = nullptr;
        ScreenTest::TearDown();
    }
    void writeTexts(const nlohmann::json& texts) {
        // Opening the stream truncates the file, so each call replaces all earlier texts; the
        // temporary closes at the end of the statement, which flushes them.
        std::ofstream(resources / "Localizable_en.json") << texts.dump();
    }

    // A Zuva lease that can be paid off or turned into an installment agreement.
    static nlohmann::json lease(std::optional<int> sequenceNumber, const std::string& itemName) {
        // The id is derived from the name: "Testwatch" gives "CT-Testwatch", which lets a test
        // tell whose document was opened. The term (24) and the duration (10) differ so that a
        // mix-up shows.
        nlohmann::json contract = {{"contractType", "LEASE"}, {"zuvaLeaseInd", true}, {"contractId", "CT-" + itemName},
                                   {"canPayoffLease", true}, {"itemName", itemName},
                                   {"contractTermInMonths", 24}, {"durationInMonths", 10}};
        // Without a number the key is absent, not null.
        if (sequenceNumber) contract["leaseSequenceNumber"] = *sequenceNumber;
        return contract;
    }
    // The purchase-option details of a lease with an installment agreement.
    static nlohmann::json withAgreement(nlohmann::json contract, const std::string& status = "P") {
        // The figures fit together: monthly due dates from 2026-04-01 to 2027-03-01 make the 12
        // installments of the term, and LN-7 is also the number of the default loan. Status "P"
        // stands for a pending agreement.
        contract["ppoContractDetails"] = {{"term", 12},
                                          {"loanAmount", 480.5},
                                          {"installmentAmount", 40.04},
                                          {"lastInstallmentAmount", 40.04},
                                          {"firstInstallmentDueDate", "2026-04-01"},
                                          {"lastInstallmentDueDate", "2027-03-01"},
                                          {"status", status},
                                          {"loanNumber", "LN-7"}};
        return contract;
    }
    // Answers whatever hold() parked last, a cancellation as well as a signing; code matters only
    // for a refusal.
    void answerSigning(bool ok, const std::string& code = "LOAN_NOT_PENDING") {
        if (ok) {
            // The callback is moved out and its partner cleared before the call. Clearing
            // afterwards would wipe the callbacks of a new request made from inside the answer.
            auto answer = std::move(answers->pendingSuccess);
            answers->pendingFailure = nullptr;
            ASSERT_TRUE(answer);
            answer(true);
        } else {
            auto answer = std::move(answers->pendingFailure);
            answers->pendingSuccess = nullptr;
            ASSERT_TRUE(answer);
            answer(std::make_shared<ErrorEntity>(ErrorConstants::error_EXTERNAL, code, "refused", 409));
        }
        // Runs what the answer queued, so the caller can check the screen straight away.
        loop->runUntilIdle();
    }
    bool shows(const std::string& text) const { return static_cast<bool>(platform::UIDriver::findText(window, text)); }
    void dismissAlert() {
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        // Taps the action with the first title, so the alert needs at least one action.
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok())
            << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    int eventsNamed(const std::string& name) const {
        int count = 0;
        // Matches part of a name, so any event whose name contains the text is counted.
        for (const auto& event : analytics->events) count += event.name.find(name) != std::string::npos;
        return count;
    }

    // The same object the fake holds; change its fields, since pointing this at a new one would
    // leave the fake with the old answers.
    std::shared_ptr<LeaseAnswers> answers;
    std::shared_ptr<LeaseContracts> contracts;
};

} // namespace veltro::testing
