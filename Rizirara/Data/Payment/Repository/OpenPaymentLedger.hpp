#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Payment/Entities/OpenPaymentEntity.hpp"

namespace rizirara {

// The bill payments of each account that this device sent and whose outcome
// is open, kept in the user defaults ("openBillPayments") so that they
// outlive the program, with the confirmation numbers of the account's
// payments this device saw accepted lately; and, for this run, the account
// whose payment is on its way and the open payments a person chose to pay
// again despite. Every bill payment of the repository passes here
// (`PaymentRepositoryImpl`); main queue only.
class OpenPaymentLedger {
public:
    static constexpr const char* kDefaultsKey = "openBillPayments";
    // How many accepted confirmation numbers an account keeps.
    static constexpr std::size_t kKnownKept = 20;
    // How many open payments an account keeps (the oldest go first).
    static constexpr std::size_t kOpenKept = 10;

    // A payment of the account is on its way: from the moment it is decided
    // until its answer came.
    static bool isSending(const std::string& accountId);
    // The one on its way (its `id` empty until it left).
    static std::optional<OpenPaymentEntity> sending(const std::string& accountId);
    // The account's payments left open, the oldest first (also the one on its way).
    static std::vector<OpenPaymentEntity> open(const std::string& accountId);

    // A payment of the account is decided: nothing else of the account goes
    // until it is answered or let go. False when one already is.
    static bool reserve(const OpenPaymentEntity& payment);
    // The decided payment never left (nothing was sent).
    static void release(const std::string& accountId);
    // It leaves now: kept before the request goes out, under a new name,
    // which is returned.
    static std::string leaving(OpenPaymentEntity payment);
    // Its answer came: accepted (with its confirmation number when it reads)
    // or refused. Nothing of it is open any more.
    static void answered(const std::string& accountId, const std::string& id,
                         const std::optional<std::string>& confirmation, bool refused);
    // Its answer was lost: it stays open, no longer on its way.
    static void leftOpen(const std::string& accountId, const std::string& id);
    // The history shows it made, as the line of that confirmation number.
    static void foundMade(const std::string& accountId, const std::string& id,
                          const std::optional<std::string>& confirmation);

    // The person chose to pay again although these payments are open: the
    // next payment of the account goes despite them (until one answer of it
    // came that was no refusal, or another is left open).
    static void choosePayAgain(const std::string& accountId, const std::vector<std::string>& ids);
    // Whether that choice stands for every one of `ids`.
    static bool choseToPayAgain(const std::string& accountId, const std::vector<std::string>& ids);

    // The confirmation numbers of the account's payments this device saw accepted.
    static std::vector<std::string> knownConfirmations(const std::string& accountId);
};

} // namespace rizirara
