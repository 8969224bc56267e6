#pragma once

#include <optional>
#include <string>

namespace sandbox {

class SandboxServer;

// The account's current bill as a PDF file, in English or Spanish, made from
// the account's documents as they stand: "bill" (the bill's date and period,
// the balance it carried over, each line's charges and the account's), the
// "billing" ledger (the billing contact, the total due and due date that the
// Billing tab shows now, the payments made since the bill) and
// "subscriptions" (each line's name and number). Charge names are in Spanish
// by the gateway's Spanish copy.
class BillStatement {
public:
    // Nothing for an account without a bill or billing ledger.
    static std::optional<std::string> pdf(SandboxServer& server, const std::string& accountId, bool spanish);
};

} // namespace sandbox
