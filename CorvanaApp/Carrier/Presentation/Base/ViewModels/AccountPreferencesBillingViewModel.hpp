#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace veltro {

// The account holder's name, billing address, phone number and a few profile
// texts, as an address card or the billing-address form shows them. An absent
// text and an empty one differ: the card treats an absent one as missing.
class AccountPreferencesBillingViewModel {
public:
    AccountPreferencesBillingViewModel() = default;
    AccountPreferencesBillingViewModel(std::string accountFullName, std::string billingAddress1,
                                       std::string billingAddress2, std::string city, std::string state,
                                       std::string phoneNumber, std::string zipcode);
    // Each field from its key when the entry is a text ("City", "State",
    // "Zipcode" and "PhoneNumber" are capitalised); anything else leaves it absent.
    // No screen makes one this way yet: the billing form's presenter and the
    // delivery step fill theirs from their own records.
    explicit AccountPreferencesBillingViewModel(const std::map<std::string, std::any>& data);

    std::optional<std::string> accountFullName;
    std::optional<std::string> role;
    std::optional<std::string> billingAddress1;
    std::optional<std::string> billingAddress2;
    std::optional<std::string> city;
    std::optional<std::string> state;
    std::optional<std::string> zipcode;
    std::optional<std::string> phoneNumber;
    std::optional<std::string> emailID;
    std::optional<std::string> userName;
    std::optional<std::string> password;
    std::optional<std::string> pin;
    std::optional<std::string> securityQuestion;
    std::optional<std::string> callerID;
};

} // namespace veltro
