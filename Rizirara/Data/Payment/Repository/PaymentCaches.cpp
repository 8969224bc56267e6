/*
 * Drops cached gateway answers by cache name and account, across every session kind.
 * `paymentsAreStale` is the widest and ends with the Billing banner, which can also be dropped
 * alone.
 */
#include "Rizirara/Data/Payment/Repository/PaymentCaches.hpp"

#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "VeltroCommon/Shared/Constants/TabTypes.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"

namespace rizirara {

// The key is the tab's name followed by the account, so account 123 has its banner under
// "Billing123". The real-time flag carries no account: it is one setting for the whole app.
void PaymentCaches::billingCallToActionIsStale(const std::string& accountId) {
    // The device session shows the same account's banner after a sign-out.
    GatewayCache::clearEverySession(veltro::CacheNames::CTA,
                                    std::string(veltro::rawValue(veltro::TabTypes::Billing)) + accountId);
    platform::UserDefaults::standard()->setBool(std::string(veltro::UserDefaultsConstants::realTimeInd), true);
}

void PaymentCaches::clearPaymentMethods(const std::string& accountId) {
    GatewayCache::clearEverySession(veltro::CacheNames::paymentMethods, accountId);
}

void PaymentCaches::futurePaymentsAreStale(const std::string& accountId) {
    GatewayCache::clearEverySession(veltro::CacheNames::futurePayments, accountId);
}

void PaymentCaches::paymentsAreStale(const std::string& accountId) {
    // These three are keyed by the bare account id; the banner's key differs, so it has its own
    // call below.
    for (auto name : {veltro::CacheNames::financialStatus, veltro::CacheNames::pastPayments,
                      veltro::CacheNames::futurePayments}) {
        GatewayCache::clearEverySession(name, accountId);
    }
    billingCallToActionIsStale(accountId);
}

} // namespace rizirara
