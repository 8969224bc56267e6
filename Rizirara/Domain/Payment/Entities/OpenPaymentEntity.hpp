#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Dispatch/Clock.hpp"

namespace rizirara {

// A bill payment this device sent whose outcome it does not know: its answer
// was lost (a time-out, a connection dropped, a server failure), or the
// program ended before the answer came. It stays with its account, kept in
// the user defaults over a restart, until the account's payment history
// tells whether it was made; meanwhile no other bill payment of the account
// is sent.
class OpenPaymentEntity {
public:
    std::string accountId;
    double amount = 0;
    // When the payment left (wall time).
    platform::TimePoint sentAt{};

    // {"accountId", "amount", "sentAt" (seconds since 1970)}.
    nlohmann::json toJSON() const;
    // Nothing for an object without an account id or a positive amount.
    static std::optional<OpenPaymentEntity> fromJSON(const nlohmann::json& json);
};

} // namespace rizirara
