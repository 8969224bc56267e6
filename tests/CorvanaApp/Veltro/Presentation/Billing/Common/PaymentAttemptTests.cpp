#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentAttempt.hpp"

#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace payment_attempt_tests {

using veltro::ErrorConstants;
using veltro::ErrorEntity;
using veltro::PaymentAttempt;
using Outcome = PaymentAttempt::Outcome;

// A road's request and reload, both held until the test answers them.
struct Road {
    int sends = 0;
    PaymentAttempt::Accepted accepted;
    PaymentAttempt::Failed failed;
    int reloads = 0;
    std::function<void()> reloaded;
    std::vector<PaymentAttempt::Answer> answers;
};

class PaymentAttemptTest : public ::testing::Test {
protected:
    std::shared_ptr<PaymentAttempt> make() {
        // The road keeps the attempt's answer blocks: they reach it weakly.
        return std::make_shared<PaymentAttempt>([weak = std::weak_ptr<Road>(road)](std::function<void()> done) {
            auto road = weak.lock();
            if (!road) return;
            ++road->reloads;
            road->reloaded = std::move(done);
        });
    }
    bool start(const std::shared_ptr<PaymentAttempt>& attempt) {
        std::weak_ptr<Road> weak = road;
        return attempt->start(
            [weak](PaymentAttempt::Accepted accepted, PaymentAttempt::Failed failed) {
                auto road = weak.lock();
                if (!road) return;
                ++road->sends;
                road->accepted = std::move(accepted);
                road->failed = std::move(failed);
            },
            [weak](const PaymentAttempt::Answer& answer) {
                if (auto road = weak.lock()) road->answers.push_back(answer);
            });
    }
    std::shared_ptr<Road> road = std::make_shared<Road>();
};

// Every failure a money road can hear, sorted by the one rule: accepted but
// unreadable is accepted; no answer that can be trusted (a time-out, a broken
// exchange, a server failure) is unknown and reloads before the road hears;
// a refusal, or nothing leaving the device, is refused and may be tried again.
TEST_F(PaymentAttemptTest, FailuresAreSortedByTheOneRuleAndOnlyUnconfirmedOnesReload) {
    struct Case {
        const char* what;
        std::shared_ptr<ErrorEntity> error;
        Outcome outcome;
        bool reloads;
    };
    const Case cases[] = {
        {"declined", std::make_shared<ErrorEntity>(ErrorConstants::error_EXTERNAL, "DECLINED", "no", 422),
         Outcome::refused, false},
        {"never left the device", std::make_shared<ErrorEntity>(ErrorConstants::error_NO_CONNECTIVITY),
         Outcome::refused, false},
        {"no error at all", nullptr, Outcome::refused, false},
        {"timed out", std::make_shared<ErrorEntity>(ErrorConstants::error_NETWORK_TIMEOUT), Outcome::unknown, true},
        {"exchange broke", std::make_shared<ErrorEntity>(ErrorConstants::error_SYSTEM), Outcome::unknown, true},
        {"server failed", std::make_shared<ErrorEntity>(ErrorConstants::error_SYSTEM, "PAY-503", "busy", 503),
         Outcome::unknown, true},
        {"accepted, answer unreadable", rizirara::PaymentOutcomeRule::acceptedUnreadable(201),
         Outcome::acceptedUnreadable, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        road = std::make_shared<Road>();
        auto attempt = make();
        ASSERT_TRUE(start(attempt));
        road->failed(c.error);
        EXPECT_EQ(road->reloads, c.reloads ? 1 : 0);
        if (c.reloads) {
            // Until the reload is back: no answer, and no second try.
            EXPECT_TRUE(road->answers.empty());
            EXPECT_TRUE(attempt->inFlight());
            EXPECT_FALSE(start(attempt));
            road->reloaded();
        }
        ASSERT_EQ(road->answers.size(), 1u);
        EXPECT_EQ(road->answers[0].outcome, c.outcome);
        EXPECT_EQ(road->answers[0].error, c.error);
        EXPECT_FALSE(attempt->inFlight());
        // A refused try may be made again; an unconfirmed one never.
        EXPECT_EQ(attempt->isClosed(), c.reloads);
        EXPECT_EQ(start(attempt), !c.reloads);
        EXPECT_EQ(road->sends, c.reloads ? 1 : 2);
    }
}

TEST_F(PaymentAttemptTest, AnAcceptedTryCarriesItsConfirmationAndAnswersOnce) {
    auto attempt = make();
    ASSERT_TRUE(start(attempt));
    EXPECT_FALSE(start(attempt)) << "one try at a time";
    road->accepted(std::string("CNF-9"));
    road->failed(std::make_shared<ErrorEntity>(ErrorConstants::error_NETWORK_TIMEOUT));
    ASSERT_EQ(road->answers.size(), 1u) << "a late second answer is ignored";
    EXPECT_EQ(road->answers[0].outcome, Outcome::accepted);
    EXPECT_EQ(road->answers[0].confirmation, "CNF-9");
    EXPECT_EQ(road->reloads, 0);
    EXPECT_FALSE(attempt->isClosed());
}

// Reloads run in turn and each goes on when the one before it failed.
TEST_F(PaymentAttemptTest, ReloadsRunInTurn) {
    std::vector<std::string> order;
    auto step = [&order](std::string name) -> PaymentAttempt::Reload {
        return [&order, name](std::function<void()> done) {
            order.push_back(name);
            done();
        };
    };
    bool finished = false;
    PaymentAttempt::inTurn(step("future"), PaymentAttempt::inTurn(nullptr, step("history")))([&] { finished = true; });
    EXPECT_EQ(order, (std::vector<std::string>{"future", "history"}));
    EXPECT_TRUE(finished);
}

} // namespace payment_attempt_tests
