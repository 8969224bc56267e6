/*
 * Checks how a financial status body decodes: which members may be absent, and how strictly the
 * type of each value is taken. The tests start from a minimal good body, change it and decode its
 * text, where a null pointer means that the body was refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace financial_status_tests {

using nlohmann::json;

// The smallest body these tests expect to decode. It mixes whole and fractional numbers on
// purpose, since the amounts must accept both.
json required() {
    return {{"aslAccount", false}, {"totalDue", 45.5},  {"recentPaymentsTotal", 20},
            {"dueDate", "2026-03-15"}, {"lastPayment", 20.25}, {"recentBillSequenceNumber", 7}};
}

std::shared_ptr<FinancialStatus> decode(const json& body) {
    return veltro::BaseEntity::parse<FinancialStatus>(body.dump());
}

TEST(FinancialStatus, AllMembersAndOnlyTheRequiredOnes) {
    auto all = required();
    // The unknown member "extra" must not stop the decoding.
    all.update({{"pastDueAmount", 10.5}, {"pastDue", true}, {"arBalance", -3.25}, {"noOfDaysToDueDate", 3},
                {"nextDueDate", "2026-04-15"}, {"aslNetBalance", 80}, {"aslSpendingLimit", 250.75}, {"extra", "x"}});
    auto full = decode(all);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->totalDue, 45.5);
    EXPECT_EQ(full->pastDueAmount, 10.5);
    EXPECT_EQ(full->pastDue, true);
    EXPECT_EQ(full->arBalance, -3.25);
    EXPECT_EQ(full->noOfDaysToDueDate, 3);
    EXPECT_EQ(full->nextDueDate, "2026-04-15");
    EXPECT_EQ(full->recentBillSequenceNumber, 7.0);
    EXPECT_EQ(full->aslNetBalance, 80.0);
    EXPECT_EQ(full->aslSpendingLimit, 250.75);

    auto bare = decode(required());
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->recentPaymentsTotal, 20.0);
    EXPECT_EQ(bare->lastPayment, 20.25);
    // Each optional converts to true when it holds a value, even a zero or a false one, so this
    // proves that all seven are absent and not merely zero.
    EXPECT_FALSE(bare->pastDueAmount || bare->pastDue || bare->arBalance || bare->noOfDaysToDueDate ||
                 bare->nextDueDate || bare->aslNetBalance || bare->aslSpendingLimit);
}

TEST(FinancialStatus, StrictTypesForRequiredAndOptionalMembers) {
    struct Row {
        const char* name;
        std::function<void(json&)> change;
        bool decodes;
    };
    // Null counts as absent for an optional member but refuses the body for a required one. The
    // due date is kept as text, so its form is not checked. A wrong type refuses the body even in
    // an optional member, as with 3.5 for a day count.
    const std::vector<Row> rows = {
        {"null optional amount", [](json& b) { b["pastDueAmount"] = nullptr; }, true},
        {"whole total due", [](json& b) { b["totalDue"] = 45; }, true},
        {"date in another form", [](json& b) { b["dueDate"] = "03/15/2026"; }, true},
        {"no due date", [](json& b) { b.erase("dueDate"); }, false},
        {"null due date", [](json& b) { b["dueDate"] = nullptr; }, false},
        {"no recent payments total", [](json& b) { b.erase("recentPaymentsTotal"); }, false},
        {"total due as text", [](json& b) { b["totalDue"] = "45.00"; }, false},
        {"ASL flag as 1", [](json& b) { b["aslAccount"] = 1; }, false},
        {"ASL flag as text", [](json& b) { b["aslAccount"] = "true"; }, false},
        {"fractional day count", [](json& b) { b["noOfDaysToDueDate"] = 3.5; }, false},
        {"optional flag as text", [](json& b) { b["pastDue"] = "false"; }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh body for each row keeps one row's change from leaking into the next.
        auto body = required();
        row.change(body);
        EXPECT_EQ(decode(body) != nullptr, row.decodes);
    }
    // The whole number 45 must arrive as the floating-point value 45.0, not just decode.
    EXPECT_EQ(decode([] { auto b = required(); b["totalDue"] = 45; return b; }())->totalDue, 45.0);
}

} // namespace financial_status_tests
} // namespace rizirara
