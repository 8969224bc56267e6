#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Dispatch/Clock.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"

namespace rizirara {

class PastPaymentEntity;

// A bill payment this device sent whose outcome it does not know: its answer
// was lost (a time-out, a connection dropped, a server failure), or the
// program ended before the answer came. It stays with its account, kept in
// the user defaults over a restart, until the account's payment history
// shows it made: however long that takes, nobody is told that it was not.
class OpenPaymentEntity {
public:
    // This device's own name for it (unique among the account's payments).
    std::string id;
    std::string accountId;
    double amount = 0;
    // When it left (wall time).
    platform::TimePoint sentAt{};
    // What it pays with, as far as the history's lines can show it: the kind,
    // a card's or bank account's last four digits, a stored method's nickname.
    std::optional<PaymentType> type;
    std::optional<std::string> lastDigits;
    std::optional<std::string> nickname;
    // The history's lines (`lineKey`) as read just before it left; none when
    // that read failed, and then no line can be told apart from one that was
    // already there.
    std::optional<std::vector<std::string>> before;

    // {"id", "accountId", "amount", "sentAt" (seconds since 1970), "type",
    // "lastDigits", "nickname", "before"}; the last four only when known.
    nlohmann::json toJSON() const;
    // Nothing for an object without an account id or a positive amount.
    static std::optional<OpenPaymentEntity> fromJSON(const nlohmann::json& json);

    // What tells one line of the history from another: its confirmation
    // number, else its amount, date, method and kind.
    static std::string lineKey(const PastPaymentEntity& entry);
    // Whether `entry` may be this payment: it was not in the history read just
    // before it left (when that read answered), of the same amount, paid the
    // same way (kind, last four, nickname where both sides say), dated the day
    // before it left or later (the gateway dates by its own clock) and not an
    // automatic payment.
    bool couldBe(const PastPaymentEntity& entry) const;
};

} // namespace rizirara
