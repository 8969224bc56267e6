#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Payment/Entities/OpenPaymentEntity.hpp"

namespace rizirara {

class PastPaymentEntity;

// The bill payments of each account that this device sent and whose outcome
// is open, kept in the user defaults ("openBillPayments") so that they
// outlive the program, with the confirmation numbers of the account's
// payments this device saw accepted lately; and the accounts whose payment
// is on its way in this run. Every bill payment of the repository passes
// here (`PaymentRepositoryImpl`); main queue only.
class OpenPaymentLedger {
public:
    static constexpr const char* kDefaultsKey = "openBillPayments";
    // How many accepted confirmation numbers an account keeps.
    static constexpr std::size_t kKnownKept = 20;

    // A payment of the account is on its way: its answer has not come.
    static bool isSending(const std::string& accountId);
    // The account's payment left open (also one on its way).
    static std::optional<OpenPaymentEntity> open(const std::string& accountId);
    // A payment of `amount` leaves: kept before the request goes out.
    static void sending(const std::string& accountId, double amount);
    // Nothing of the account is open any more: the answer came, accepted
    // (with its confirmation number when it reads) or refused, or the history
    // told what became of it (the number of its entry, when it was made).
    static void settled(const std::string& accountId, const std::optional<std::string>& confirmation);
    // Its answer was lost: the payment stays open, no longer on its way.
    static void leftOpen(const std::string& accountId);

    // Whether the history's `entry` may be the open `payment`: the same
    // amount, dated the day before it left or later (the gateway dates by
    // its own clock), not an automatic payment, and not one of the payments
    // this device saw accepted.
    static bool couldBe(const OpenPaymentEntity& payment, const PastPaymentEntity& entry,
                        const std::vector<std::string>& known);
    static std::vector<std::string> knownConfirmations(const std::string& accountId);
};

} // namespace rizirara
