/*
 * Checks which day is named for the next automatic payment, given a financial status, the list of
 * coming payments and the current time. The clock and its zone are fixed first, because the answer
 * depends on which calendar day counts as today. A table then varies one bill and its payments,
 * and the chosen day is compared as text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/BillingSummary/AutomaticPaymentDay.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Payment/Entities/FuturePayment.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"
#include "tests/support/UtcTime.hpp"

namespace rizirara::testing {
namespace automatic_payment_day_tests {

using nlohmann::json;

class AutomaticPaymentDayTest : public DomainTest {};

// The day every screen names for the next automatic payment, on 12 March 2026
// in Chicago (evening: already the 13th in UTC): the server's automatic
// payment to come; else the open bill's due date, today's included; else,
// with nothing due or the due date gone, the next due date.
TEST_F(AutomaticPaymentDayTest, TheListedPaymentElseTheOpenBillsDueDateElseTheNextDueDate) {
    loop->clock()->setTimeZoneId("America/Chicago");
    // 03:00 UTC on the 13th is 22:00 on the 12th in Chicago, where daylight saving time already
    // applies. Taking today from UTC would make the bill due on 2026-03-12 look past due and fail
    // that row.
    loop->clock()->setNow(testsupport::utc(2026, 3, 13, 3));
    struct Case {
        const char* what;
        json status;
        json coming;
        std::optional<std::string> day;
    };
    const json bill = {{"aslAccount", false}, {"totalDue", 92.4},       {"recentPaymentsTotal", 0},
                       {"dueDate", "2026-03-20"}, {"nextDueDate", "2026-04-20"}, {"lastPayment", 0},
                       {"recentBillSequenceNumber", 9}};
    // Copies the bill and overwrites only the named members, so the shared bill stays unchanged
    // between rows; a null replaces the value and does not remove the key.
    const auto with = [&bill](const json& changes) {
        json changed = bill;
        changed.update(changes);
        return changed;
    };
    const json autopay = {{"paymentType", "AUTOPAY"}, {"amount", 92.4}, {"date", "2026-03-21"}};
    // This payment is earlier than the automatic one and stands before it in the list, so neither
    // the first entry nor the nearest date may be picked: the type decides.
    const json scheduled = {{"paymentType", "SCHEDULED"}, {"amount", 40}, {"date", "2026-03-15"}};
    // A total of 0 and a credit of -12.5 both count as nothing due and lead to 2026-04-20,
    // although the due date 2026-03-20 is still ahead. A due date that cannot be read is treated
    // like one that has passed. Without a next due date there is no day to name.
    const Case cases[] = {
        {"the automatic payment the server lists", bill, json::array({scheduled, autopay}), "2026-03-21"},
        {"an open bill, none listed", bill, json::array({scheduled}), "2026-03-20"},
        {"an open bill due today", with({{"dueDate", "2026-03-12"}}), json::array(), "2026-03-12"},
        {"an open bill whose due date is gone", with({{"dueDate", "2026-03-11"}}), json::array(), "2026-04-20"},
        {"nothing due", with({{"totalDue", 0}}), json::array(), "2026-04-20"},
        {"a credit", with({{"totalDue", -12.5}}), json::array(), "2026-04-20"},
        {"an unreadable due date", with({{"dueDate", "20.03.2026"}}), json::array(), "2026-04-20"},
        {"nothing due, no next due date", with({{"totalDue", 0}, {"nextDueDate", nullptr}}), json::array(),
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto decoded = veltro::BaseEntity::parse<FinancialStatus>(c.status.dump());
        ASSERT_TRUE(decoded);
        std::vector<std::shared_ptr<FuturePayment>> payments;
        // Payments are built straight from a decoder over the row's JSON, which lives as long as
        // the table does.
        for (const auto& payment : c.coming) payments.push_back(std::make_shared<FuturePayment>(veltro::Decoder(payment)));
        // The time comes from the current clock, so the expected days hold only if that is the
        // clock set at the start of the test.
        EXPECT_EQ(AutomaticPaymentDay::of(*decoded, payments, platform::Clock::current()->now()), c.day);
    }
}

} // namespace automatic_payment_day_tests
} // namespace rizirara::testing
