#include "Rizirara/Data/Payment/Repository/OpenPaymentLedger.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>

#include <nlohmann/json.hpp>

#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace rizirara {

namespace {

using nlohmann::json;

// The accounts whose payment is on its way in this run.
std::set<std::string>& sendingNow() {
    static std::set<std::string> accounts;
    return accounts;
}

// {"<account>": {"payment": {...}, "known": ["CNF-1", ...]}}
json stored() {
    const auto text = platform::UserDefaults::standard()->stringForKey(OpenPaymentLedger::kDefaultsKey);
    auto document = text ? veltro::JSONParser::parse(*text) : std::nullopt;
    return document && document->is_object() ? std::move(*document) : json::object();
}

void store(const json& document) {
    platform::UserDefaults::standard()->setString(OpenPaymentLedger::kDefaultsKey, document.dump());
}

// "yyyy-MM-dd" of the UTC day `days` after the one of `at`.
std::string utcDay(platform::TimePoint at, int days) {
    const auto day = std::chrono::floor<std::chrono::days>(at) + std::chrono::days(days);
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

} // namespace

bool OpenPaymentLedger::isSending(const std::string& accountId) { return sendingNow().count(accountId) > 0; }

std::optional<OpenPaymentEntity> OpenPaymentLedger::open(const std::string& accountId) {
    const auto document = stored();
    const auto account = document.find(accountId);
    if (account == document.end() || !account->is_object() || !account->contains("payment")) return std::nullopt;
    auto payment = OpenPaymentEntity::fromJSON((*account)["payment"]);
    if (payment && payment->accountId != accountId) return std::nullopt;
    return payment;
}

void OpenPaymentLedger::sending(const std::string& accountId, double amount) {
    OpenPaymentEntity payment;
    payment.accountId = accountId;
    payment.amount = amount;
    payment.sentAt = platform::Clock::current()->now();
    auto document = stored();
    auto& account = document[accountId];
    if (!account.is_object()) account = json::object();
    account["payment"] = payment.toJSON();
    store(document);
    sendingNow().insert(accountId);
}

void OpenPaymentLedger::settled(const std::string& accountId, const std::optional<std::string>& confirmation) {
    sendingNow().erase(accountId);
    auto document = stored();
    auto& account = document[accountId];
    if (!account.is_object()) account = json::object();
    account.erase("payment");
    if (confirmation && !confirmation->empty()) {
        auto& known = account["known"];
        if (!known.is_array()) known = json::array();
        known.insert(known.begin(), *confirmation);
        while (known.size() > OpenPaymentLedger::kKnownKept) known.erase(known.end() - 1);
    }
    if (!account.contains("known")) document.erase(accountId);
    store(document);
}

void OpenPaymentLedger::leftOpen(const std::string& accountId) { sendingNow().erase(accountId); }

bool OpenPaymentLedger::couldBe(const OpenPaymentEntity& payment, const PastPaymentEntity& entry,
                                const std::vector<std::string>& known) {
    if (entry.isAutopay || std::fabs(entry.amount - payment.amount) > 0.005) return false;
    if (entry.date.size() != 10 || entry.date < utcDay(payment.sentAt, -1)) return false;
    if (entry.confirmationNumber &&
        std::find(known.begin(), known.end(), *entry.confirmationNumber) != known.end()) {
        return false;
    }
    return true;
}

std::vector<std::string> OpenPaymentLedger::knownConfirmations(const std::string& accountId) {
    std::vector<std::string> known;
    const auto document = stored();
    const auto account = document.find(accountId);
    if (account == document.end() || !account->is_object()) return known;
    for (const auto& number : account->value("known", json::array())) {
        if (number.is_string()) known.push_back(number.get<std::string>());
    }
    return known;
}

} // namespace rizirara
