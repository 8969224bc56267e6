#include "Sandbox/SandboxOptions.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace shipped_bills_tests {

using nlohmann::json;

json accountDocument(const std::filesystem::path& account, const char* name) {
    std::ifstream in(account / (std::string(name) + ".json"));
    return in ? json::parse(in, nullptr, false) : json();
}

// Every account with a billing ledger has its bill, and the bill agrees with
// the ledger and the lines: what it carried over less what was paid, with its
// charges, is the total due the Billing tab shows; its lines are the
// account's; the charges' Spanish names are in the gateway's Spanish copy.
TEST(ShippedBills, EachBillAddsUpToItsAccountsTotalDue) {
    const auto fixtures = sandbox::SandboxOptions::defaultFixturesDir();
    const json spanish = json::parse(std::ifstream(fixtures / "gateway" / "copy-es.json"));
    // Product names stay as they are in either language.
    const std::set<std::string> productNames = {"Unlimited Plus", "Basic 2 GB", "Tablet 10 GB"};
    int bills = 0;
    for (const auto& account : std::filesystem::directory_iterator(fixtures / "gateway" / "accounts")) {
        const json billing = accountDocument(account.path(), "billing");
        if (billing.is_null()) continue;
        const json bill = accountDocument(account.path(), "bill");
        ASSERT_TRUE(bill.is_object()) << account.path();
        ++bills;
        std::set<std::string> lines;
        for (const auto& line : accountDocument(account.path(), "subscriptions")) lines.insert(line.value("id", ""));
        double total = bill.value("previousBalance", 0.0) - bill.value("paymentsReceived", 0.0);
        auto add = [&](const json& charges) {
            for (const auto& charge : charges) {
                total += charge.value("amount", 0.0);
                const auto name = charge.value("name", "");
                EXPECT_TRUE(productNames.count(name) || spanish.contains(name)) << name << " has no Spanish copy";
            }
        };
        for (const auto& line : bill["lines"]) {
            EXPECT_TRUE(lines.count(line.value("subscriptionId", ""))) << account.path() << " " << line;
            add(line["charges"]);
        }
        add(bill["accountCharges"]);
        EXPECT_NEAR(total, billing["financialStatus"]["totalDue"].get<double>(), 0.005) << account.path();
        EXPECT_NEAR(bill.value("previousBalance", 0.0) - bill.value("paymentsReceived", 0.0),
                    billing["financialStatus"].value("pastDueAmount", 0.0), 0.005)
            << account.path() << ": what the bill carried over is what is past due";
        EXPECT_LT(bill.value("billDate", ""), billing["financialStatus"].value("dueDate", "")) << account.path();
    }
    EXPECT_EQ(bills, 8);
}

// A person of an open account always has a bill to read: its ledger (the
// total due and due date the Dashboard's bill card shows), the bill itself
// and the usage of its lines. Without them the Dashboard of its phone does
// not load.
TEST(ShippedBills, EveryOpenAccountHasItsBillItsLedgerAndItsUsage) {
    const auto fixtures = sandbox::SandboxOptions::defaultFixturesDir();
    const json population = json::parse(std::ifstream(fixtures / "accounts.json"));
    for (const auto& known : population["accounts"]) {
        if (known.value("status", "") != "O") continue;
        const auto account = fixtures / "gateway" / "accounts" / known.value("accountId", "");
        for (const char* name : {"billing", "bill", "usage"}) {
            EXPECT_TRUE(accountDocument(account, name).is_object()) << account.filename() << " has no " << name;
        }
    }
}

} // namespace shipped_bills_tests
