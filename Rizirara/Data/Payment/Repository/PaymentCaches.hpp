#pragma once

#include <string>

namespace rizirara {

// The cached answers that payments and changes to the stored methods make stale.
struct PaymentCaches {
    // The Billing tab's call to action: its cached answer ("CTA", "Billing"
    // followed by the account id) goes, as every session kind cached it, and
    // the next request asks for real-time data ("realTimeInd").
    static void billingCallToActionIsStale(const std::string& accountId);
    // The account's cached list of stored methods, as every session kind
    // cached it (the device session's bill card reads it after a sign-out).
    static void clearPaymentMethods(const std::string& accountId);
    // The account's payments to come, as every session kind cached them.
    static void futurePaymentsAreStale(const std::string& accountId);
    // After money moved, or may have moved: the account's balance, payment
    // history and payments to come, as every session kind cached them (the
    // device session reads the same account after a sign-out), and the
    // Billing tab's call to action. The payments to come go with the balance:
    // the bill card reads its scheduled payment beside the balance, and a
    // payment made now can settle what was scheduled, so a kept list would
    // announce a charge against a balance that is no longer there.
    static void paymentsAreStale(const std::string& accountId);
};

} // namespace rizirara
