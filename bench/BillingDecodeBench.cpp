// Decoding the bill's answers into their records, against a plain parse of the
// same bytes into a JSON tree: the financial status and a wallet of stored
// payment methods with its monthly adjustment codes.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntityList.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "bench/BenchSupport.hpp"

namespace {

using benchsupport::Clock;
using benchsupport::nanosSince;
using nlohmann::json;

std::string financialStatusAnswer() {
    return json{{"aslAccount", false},       {"totalDue", 182.45},        {"pastDueAmount", 64.2},
                {"pastDue", true},           {"arBalance", 248.9},        {"recentPaymentsTotal", 150.0},
                {"dueDate", "2026-03-15"},   {"noOfDaysToDueDate", 12},   {"nextDueDate", "2026-04-15"},
                {"lastPayment", 150.0},      {"recentBillSequenceNumber", 27}, {"aslNetBalance", 12.5},
                {"aslSpendingLimit", 300.0}}
        .dump();
}

// Every third method is a bank account and the others are cards: 3 methods give 2 cards and 1
// account, 12 give 8 and 4. Only the first is marked autopay and primary. The text depends on the
// count alone, so runs decode identical bytes.
std::string paymentMethodsAnswer(int methods) {
    json list = json::array();
    for (int i = 0; i < methods; ++i) {
        const bool card = i % 3 != 2;
        json method = {{"id", "PM-100000001-" + std::to_string(i)},
                       {"type", card ? "CREDIT_CARD" : "CHECKING_ACCOUNT"},
                       {"creditCardType", card ? (i % 2 ? "VISA" : "MASTERCARD") : "CHECKING"},
                       {"number", card ? "************1111" : "*****4321"},
                       {"nickname", "Method " + std::to_string(i)},
                       {"isAutopay", i == 0},
                       {"isPrimary", i == 0}};
        if (card) {
            // Merges the card-only fields into the record. Note that isCardAOOwned is sent as
            // text, while isAutopay is a JSON boolean.
            method.update({{"expDate", "08/29"}, {"name", "ALEX RIVERA"}, {"zip", "62701"}, {"isCardAOOwned", "true"}});
        } else {
            method["routingNumber"] = "*****0021";
        }
        list.push_back(method);
    }
    // One adjustment code whatever the number of methods, so only the wallet's list grows between
    // sizes.
    json codes = json::array({{{"mac", "APDISC5"},
                               {"macType", {"AUTOPAY"}},
                               {"availableDiscount", 5.0},
                               {"currentDiscount", 5.0},
                               {"batchProcessInd", true},
                               {"isExisting", true},
                               {"duration", 0}}});
    return json{{"paymentMethods", list}, {"monthlyAdjustmentCodes", codes}}.dump();
}

// Times both ways on the same bytes within each iteration, so that a slow spell of the machine
// tends to touch both. The library's own time per iteration covers the two together; the counters
// from the PairTimer tell them apart.
template <typename Entity>
void decodeAgainstParse(benchmark::State& state, const std::string& bytes) {
    // An untimed decode first: an answer that fails to decode is reported as an error instead of
    // being timed as a quick failure.
    if (!veltro::BaseEntity::parse<Entity>(bytes)) {
        state.SkipWithError("the answer does not decode");
        return;
    }
    benchsupport::PairTimer timer;
    for (auto _ : state) {
        auto start = Clock::now();
        // The result is a temporary that dies at the end of this statement, so its destruction is
        // timed too, as it is for the JSON tree below.
        benchmark::DoNotOptimize(veltro::BaseEntity::parse<Entity>(bytes));
        timer.ours += nanosSince(start);
        start = Clock::now();
        benchmark::DoNotOptimize(json::parse(bytes));
        timer.baseline += nanosSince(start);
    }
    // If 1000 iterations spend 3,000,000 ns decoding and 2,000,000 ns parsing, ours_ns is 3000,
    // added_ns 1000 and ratio 1.5.
    timer.report(state);
}

void BM_DecodeFinancialStatus(benchmark::State& state) {
    state.SetLabel("baseline: a plain JSON parse of the same bytes");
    decodeAgainstParse<rizirara::FinancialStatus>(state, financialStatusAnswer());
}
BENCHMARK(BM_DecodeFinancialStatus);

void BM_DecodePaymentMethods(benchmark::State& state) {
    state.SetLabel("baseline: a plain JSON parse of the same bytes");
    // The answer is built once, before the timed loop, and lives until the call returns.
    decodeAgainstParse<rizirara::PaymentMethodEntityList>(state, paymentMethodsAnswer(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DecodePaymentMethods)->Arg(3)->Arg(12);

} // namespace
