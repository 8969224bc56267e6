#pragma once

#include <string>

namespace veltro {

// Hears what the add-method screen produced: a method saved to the wallet, or
// a card or checking account the server accepted for this one payment. The
// requirements are optional: each does nothing unless the listener overrides it.
class AddPaymentDelegate {
public:
    virtual ~AddPaymentDelegate() = default;
    // The id of a payment method just saved to the wallet.
    virtual void payment(const std::string& id) { (void)id; }
    // A card to use once, as typed.
    virtual void localSavedCredit(const std::string& number, const std::string& securityCode,
                                  const std::string& expDate, const std::string& name, const std::string& zip,
                                  bool isCardAOOwned, const std::string& nickName) {
        (void)number, (void)securityCode, (void)expDate, (void)name, (void)zip, (void)isCardAOOwned, (void)nickName;
    }
    // A checking account to use once, as typed.
    virtual void localSavedChecking(const std::string& number, const std::string& routingNumber,
                                    const std::string& nickName) {
        (void)number, (void)routingNumber, (void)nickName;
    }
};

} // namespace veltro
