/*
 * Drives a payment submission against a scripted interactor, so a test decides when and how each
 * post is answered. Control runs from submit, through a post the interactor holds, to an accept or
 * failure given by the test, and ends in a recorded result. Failures of unclear outcome take a
 * longer way: the future payments and the payment history are fetched again, and the result waits
 * for the history's done block. The fixture shares its record with the blocks it hands out, so
 * results, refresh counts and the waiting done block are all read from one place.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentSubmission.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/MakePayment/ScriptedPaymentInteractor.hpp"

#include "Rizirara/Data/Payment/Repository/PaymentRepositoryImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentCheckingRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/WalletPaymentRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace make_payment_submission_tests {

using rizirara::PaymentType;
using veltro::ErrorConstants;
using veltro::ErrorEntity;
using veltro::MakePaymentSubmission;
using Outcome = MakePaymentSubmission::Outcome;
using rizirara::FailureBlock;
using rizirara::ShowStatusBlock;

class MakePaymentSubmissionTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Answers a case left unanswered would keep the submission alive.
        payments->forget();
        // The submission's refresh block holds the record, and the record holds the done block. If
        // that done block holds the submission in turn, the three form a ring of shared pointers,
        // which clearing it here breaks.
        record_->pendingHistory = nullptr;
    }
    // Gives a fresh submission over the shared interactor and record. The history refresh is only
    // counted and its done block parked, so a test can look at the time between the failure and
    // the refreshed history. The block captures the shared pointer and not the fixture, so it
    // stays valid for as long as the submission keeps it.
    std::shared_ptr<MakePaymentSubmission> submission() {
        return std::make_shared<MakePaymentSubmission>(payments, [record = record_](std::function<void()> done) {
            ++record->historyRefreshes;
            record->pendingHistory = std::move(done);
        });
    }
    // A complete stored-method choice that can be posted as it is. Tests remove one field at a
    // time from it, so a different outcome can be traced to that field.
    static MakePaymentSubmission::Choice stored() {
        MakePaymentSubmission::Choice choice;
        choice.amount = 45.5;
        choice.paymentMethodId = "PM-7";
        choice.storedMethodType = PaymentType::CreditCard;
        choice.isAOOwned = false;
        choice.nickName = "Blue card";
        return choice;
    }
    // Runs the submission's work inline, so whatever it causes has happened by the time this
    // returns. The returned flag tells whether the submission took the request, not whether it
    // posted: an incomplete choice also gives true, while a second try during a post gives false.
    bool submit(const std::shared_ptr<MakePaymentSubmission>& s, const MakePaymentSubmission::Choice& choice) {
        return s->submit(choice, [](std::function<void()> work) { work(); },
                         [record = record_](const MakePaymentSubmission::Result& r) { record->results.push_back(r); });
    }

    std::shared_ptr<veltro::testing::ScriptedPaymentInteractor> payments = std::make_shared<veltro::testing::ScriptedPaymentInteractor>();
    // What the submission hands back, shared with the blocks it keeps.
    struct Record {
        std::vector<MakePaymentSubmission::Result> results;
        int historyRefreshes = 0;
        std::function<void()> pendingHistory;
    };
    // Must stay declared above the three references below, which bind to its contents while the
    // members are initialised in declaration order.
    std::shared_ptr<Record> record_ = std::make_shared<Record>();
    std::vector<MakePaymentSubmission::Result>& results = record_->results;
    int& historyRefreshes = record_->historyRefreshes;
    std::function<void()>& pendingHistory = record_->pendingHistory;
};

TEST_F(MakePaymentSubmissionTest, EachKindOfChoicePostsItsOwnBody) {
    MakePaymentSubmission::Choice card;
    card.amount = 20;
    card.oneTimeCredit = std::make_shared<rizirara::OneTimePaymentRequestEntity>(
        1, PaymentType::DebitCard, "4111111111111111", "123", "04/29", std::nullopt, "98101", true);
    // Copied from the card choice, so it carries both one-time entities at once and shows which of
    // them is preferred.
    MakePaymentSubmission::Choice checking = card;
    checking.oneTimeChecking = std::make_shared<rizirara::OneTimePaymentCheckingRequestEntity>(
        1, PaymentType::Checking, "000123456789", "021000021");
    struct Case {
        const char* what;
        MakePaymentSubmission::Choice choice;
        std::string kind;
        PaymentType type;
    };
    // The order matters: the checks after the loop read bodies 0, 1 and 2 as the stored, card and
    // checking posts.
    const Case cases[] = {
        {"stored method", stored(), "wallet", PaymentType::CreditCard},
        {"one-time card", card, "card", PaymentType::DebitCard},
        {"a held checking account wins over a held card", checking, "checking", PaymentType::Checking},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = submission();
        ASSERT_TRUE(submit(s, c.choice));
        EXPECT_EQ(payments->kinds.back(), c.kind);
        EXPECT_TRUE(payments->statusGiven);
        payments->accept("CONF-" + c.kind);
        EXPECT_EQ(results.back().outcome, Outcome::paid);
        EXPECT_EQ(results.back().confirmation, "CONF-" + c.kind);
        EXPECT_EQ(results.back().type, c.type);
        EXPECT_EQ(results.back().amount, c.choice.amount);
    }
    // Each body is searched for the one value that only its own kind of choice carries, which
    // shows that the right entity was encoded and not just the right overload called.
    const auto& wallet = payments->bodies[0];
    EXPECT_EQ(wallet.dump().find("PM-7") != std::string::npos, true);
    EXPECT_EQ(payments->bodies[1].dump().find("4111111111111111") != std::string::npos, true);
    EXPECT_EQ(payments->bodies[2].dump().find("000123456789") != std::string::npos, true);
}

TEST_F(MakePaymentSubmissionTest, AnAcceptedPaymentWithoutNicknameIsStillShownAsPaidUnderAGenericName) {
    auto choice = stored();
    choice.nickName.reset();
    auto s = submission();
    ASSERT_TRUE(submit(s, choice));
    payments->accept("C-1");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, Outcome::paid);
    EXPECT_FALSE(results[0].methodName.empty());
    EXPECT_FALSE(results[0].error);
}

// A refusal frees the submission at once, with no refresh in between, so the same object takes a
// second try and the count of posts goes from 1 to 2. That second post is left unanswered and is
// dropped in TearDown.
TEST_F(MakePaymentSubmissionTest, AuthorizeSendsOnceWhileThePostIsInFlight) {
    auto s = submission();
    ASSERT_TRUE(submit(s, stored()));
    EXPECT_TRUE(s->inFlight());
    EXPECT_FALSE(submit(s, stored()));
    EXPECT_EQ(payments->kinds.size(), 1u);
    payments->pendingFailure(std::make_shared<ErrorEntity>(ErrorConstants::error_EXTERNAL, "DECLINED"));
    EXPECT_FALSE(s->inFlight());
    EXPECT_EQ(results.back().outcome, Outcome::refused);
    EXPECT_TRUE(submit(s, stored()));
    EXPECT_EQ(payments->kinds.size(), 2u);
}

TEST_F(MakePaymentSubmissionTest, FailuresAreSortedAndUnknownOutcomesRefreshPaymentsBeforeAnotherTry) {
    struct Case {
        const char* what;
        std::shared_ptr<ErrorEntity> error;
        Outcome outcome;
        bool refreshes;
    };
    // The split is whether money may have moved. A decline or a request that never left is final,
    // so it is reported directly. A timeout or a lost answer may hide an accepted payment, so the
    // payments are reloaded first. The last row is recognised by the repository's own marker text
    // on a parser error with status 200.
    const Case cases[] = {
        {"declined", std::make_shared<ErrorEntity>(ErrorConstants::error_EXTERNAL, "DECLINED", "no", 400),
         Outcome::refused, false},
        {"never left the device", std::make_shared<ErrorEntity>(ErrorConstants::error_NO_CONNECTIVITY),
         Outcome::refused, false},
        {"timed out", std::make_shared<ErrorEntity>(ErrorConstants::error_NETWORK_TIMEOUT), Outcome::unknown, true},
        {"answer lost", std::make_shared<ErrorEntity>(ErrorConstants::error_SYSTEM), Outcome::unknown, true},
        {"accepted, answer unreadable",
         std::make_shared<ErrorEntity>(ErrorConstants::error_PARSER,
                                       std::string(rizirara::PaymentRepositoryImpl::acceptedWithoutConfirmation),
                                       std::nullopt, 200),
         Outcome::receivedWithoutConfirmation, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        results.clear();
        historyRefreshes = 0;
        payments->futureRefreshes = 0;
        auto s = submission();
        ASSERT_TRUE(submit(s, stored()));
        payments->pendingFailure(c.error);
        EXPECT_EQ(payments->futureRefreshes, c.refreshes ? 1 : 0);
        EXPECT_EQ(historyRefreshes, c.refreshes ? 1 : 0);
        if (c.refreshes) {
            // Until the history is back: no result, no second post.
            EXPECT_TRUE(results.empty());
            EXPECT_FALSE(submit(s, stored()));
            // Plays the history's arrival. Only after this may the held result come out and the
            // submission count as free again.
            pendingHistory();
        }
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].outcome, c.outcome);
        // Compares shared pointers, so the result must carry the very error object that was given
        // and not a rebuilt one.
        EXPECT_EQ(results[0].error, c.error);
        EXPECT_FALSE(s->inFlight());
    }
}

TEST_F(MakePaymentSubmissionTest, AChoiceMissingWhatThePostNeedsSendsNothing) {
    auto noAmount = stored();
    noAmount.amount.reset();
    auto noMethod = stored();
    noMethod.paymentMethodId.reset();
    auto noType = stored();
    noType.storedMethodType.reset();
    // The incomplete choice is taken and answered within submit itself: one invalid result per
    // choice, and nothing left in flight that could block a corrected try.
    for (const auto& choice : {noAmount, noMethod, noType}) {
        auto s = submission();
        ASSERT_TRUE(submit(s, choice));
        EXPECT_FALSE(s->inFlight());
    }
    EXPECT_TRUE(payments->kinds.empty());
    ASSERT_EQ(results.size(), 3u);
    for (const auto& r : results) {
        EXPECT_EQ(r.outcome, Outcome::invalid);
        ASSERT_TRUE(r.error);
        EXPECT_EQ(r.error->errorConstant, ErrorConstants::error_INTERNAL);
    }
}

} // namespace make_payment_submission_tests
