/*
 * Fills the view model either from seven separate texts or from a map of loosely typed entries.
 * Either way the object owns its strings, so it does not depend on the source afterwards.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/AccountPreferencesBillingViewModel.hpp"

#include <utility>

namespace veltro {

// The phone number comes before the zip code here, the reverse of the field order, and since all
// seven are strings a swapped pair still compiles. An empty argument is kept as a present, empty
// text.
AccountPreferencesBillingViewModel::AccountPreferencesBillingViewModel(std::string accountFullName,
                                                                       std::string billingAddress1,
                                                                       std::string billingAddress2, std::string city,
                                                                       std::string state, std::string phoneNumber,
                                                                       std::string zipcode)
    : accountFullName(std::move(accountFullName)),
      billingAddress1(std::move(billingAddress1)),
      billingAddress2(std::move(billingAddress2)),
      city(std::move(city)),
      state(std::move(state)),
      zipcode(std::move(zipcode)),
      phoneNumber(std::move(phoneNumber)) {}

AccountPreferencesBillingViewModel::AccountPreferencesBillingViewModel(const std::map<std::string, std::any>& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an entry
    // holding a const char* or a number ends up absent, like a missing key.
    const auto text = [&data](const char* key) -> std::optional<std::string> {
        auto it = data.find(key);
        if (it == data.end()) return std::nullopt;
        if (const auto* value = std::any_cast<std::string>(&it->second)) return *value;
        return std::nullopt;
    };
    accountFullName = text("accountFullName");
    role = text("role");
    billingAddress1 = text("billingAddress1");
    billingAddress2 = text("billingAddress2");
    city = text("City");
    state = text("State");
    zipcode = text("Zipcode");
    phoneNumber = text("PhoneNumber");
    emailID = text("emailID");
    userName = text("userName");
    password = text("password");
    pin = text("pin");
    securityQuestion = text("securityQuestion");
    callerID = text("callerID");
}

} // namespace veltro
