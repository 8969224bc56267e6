/*
 * Keeps a payment of unknown outcome as JSON and decides whether a line of the payment history
 * could be that payment. toJSON() and fromJSON() carry the record over a restart, including the
 * keys of the history lines seen before it was sent. couldBe() then rules lines out one test at a
 * time, using lineKey() to recognise those old lines. A detail missing on either side rules
 * nothing out, so a true answer means possible, not proven.
 */
#include "Rizirara/Domain/Payment/Entities/OpenPaymentEntity.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"

namespace rizirara {

namespace {

using nlohmann::json;

// "yyyy-MM-dd" of the UTC day `days` after the one of `at`.
std::string utcDay(platform::TimePoint at, int days) {
    // Flooring to whole days comes before the shift, so the time of day has no effect: 2024-03-01
    // 00:30 UTC with -1 gives "2024-02-29".
    const auto day = std::chrono::floor<std::chrono::days>(at) + std::chrono::days(days);
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// Treats a missing key, a value that is not text and an empty text alike, so callers have one
// absent case to handle.
std::optional<std::string> textAt(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get<std::string>().empty()) return std::nullopt;
    return found->get<std::string>();
}

// The last four digits a method's name ends in ("Mastercard 4444", "Visa-*1111").
std::optional<std::string> trailingDigits(const std::string& text) {
    if (text.size() < 4) return std::nullopt;
    // Four digits at the very end are enough: "12345" gives "2345", while "Visa 1111 (old)" gives
    // nothing.
    const std::string tail = text.substr(text.size() - 4);
    if (!std::all_of(tail.begin(), tail.end(), [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
    return tail;
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// A card is a card: the gateway may book a credit card as a debit card.
bool sameKind(PaymentType a, PaymentType b) {
    const auto card = [](PaymentType type) { return type == PaymentType::CreditCard || type == PaymentType::DebitCard; };
    return a == b || (card(a) && card(b));
}

} // namespace

json OpenPaymentEntity::toJSON() const {
    // Fractions of a second are dropped, so a restored payment may differ from the original by
    // less than a second.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sentAt.time_since_epoch()).count();
    json out = {{"id", id}, {"accountId", accountId}, {"amount", amount}, {"sentAt", seconds}};
    if (type) out["type"] = std::string(veltro::rawValue(*type));
    if (lastDigits) out["lastDigits"] = *lastDigits;
    if (nickname) out["nickname"] = *nickname;
    // An empty list is written too: it says the history was read and had no lines, unlike an
    // absent one.
    if (before) out["before"] = *before;
    return out;
}

// Refuses a record that lacks a whole-number "sentAt" as well, since the date test and the
// fallback name both depend on it. The remaining members are optional, and a badly typed one is
// dropped without losing the payment.
std::optional<OpenPaymentEntity> OpenPaymentEntity::fromJSON(const json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto account = textAt(json, "accountId");
    const auto amount = json.find("amount");
    const auto sentAt = json.find("sentAt");
    if (!account) return std::nullopt;
    if (amount == json.end() || !amount->is_number() || !(amount->get<double>() > 0)) return std::nullopt;
    if (sentAt == json.end() || !sentAt->is_number_integer()) return std::nullopt;
    OpenPaymentEntity payment;
    payment.accountId = *account;
    payment.amount = amount->get<double>();
    payment.sentAt = platform::TimePoint(std::chrono::seconds(sentAt->get<long long>()));
    // One kept by an earlier version has no name of its own: its time stands for it.
    payment.id = textAt(json, "id").value_or(std::to_string(sentAt->get<long long>()));
    if (const auto type = textAt(json, "type")) payment.type = veltro::fromRawValue<PaymentType>(*type);
    payment.lastDigits = textAt(json, "lastDigits");
    payment.nickname = textAt(json, "nickname");
    if (const auto before = json.find("before"); before != json.end() && before->is_array()) {
        std::vector<std::string> lines;
        for (const auto& line : *before) {
            if (line.is_string()) lines.push_back(line.get<std::string>());
        }
        payment.before = std::move(lines);
    }
    return payment;
}

// Without a confirmation number the key looks like "25.50|2024-03-01|Visa 1111|", ending in the
// kind when known. These keys are stored in `before`, so changing their format would make old
// lines look new after a restart.
std::string OpenPaymentEntity::lineKey(const PastPaymentEntity& entry) {
    if (entry.confirmationNumber && !entry.confirmationNumber->empty()) return *entry.confirmationNumber;
    char amount[32];
    std::snprintf(amount, sizeof amount, "%.2f", entry.amount);
    return std::string(amount) + "|" + entry.date + "|" + entry.nickname.value_or("") + "|" +
           (entry.type ? std::string(veltro::rawValue(*entry.type)) : std::string());
}

bool OpenPaymentEntity::couldBe(const PastPaymentEntity& entry) const {
    // Half a cent of tolerance absorbs floating-point noise: 25.00 matches 25.004 but not 25.01.
    if (entry.isAutopay || std::fabs(entry.amount - amount) > 0.005) return false;
    // Comparing as text orders dates correctly because both sides are ten-character "yyyy-MM-dd".
    // For a payment sent on 2024-03-10 UTC, "2024-03-09" passes and "2024-03-08" does not.
    if (entry.date.size() != 10 || entry.date < utcDay(sentAt, -1)) return false;
    if (before && std::find(before->begin(), before->end(), lineKey(entry)) != before->end()) return false;
    if (type && entry.type && !sameKind(*type, *entry.type)) return false;
    const std::string name = entry.nickname.value_or("");
    const auto digits = trailingDigits(name);
    // When both sides have four digits, these decide and the nickname test below is skipped, so a
    // renamed card still matches.
    if (lastDigits && digits && *digits != *lastDigits) return false;
    // A stored method's line carries its nickname: one of another name is another method.
    if (nickname && !name.empty() && !(lastDigits && digits) && lowered(*nickname) != lowered(name)) return false;
    return true;
}

} // namespace rizirara
