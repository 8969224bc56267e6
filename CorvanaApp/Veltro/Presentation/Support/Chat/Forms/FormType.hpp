#pragma once

#include <optional>

namespace veltro {

// The kinds of the agent's forms, by automaton id.
enum class FormType {
    YesOrNo = 2075,
    yesOrno = 2072,
    AuthorizeEdit = 2108,
    SingleSelect = 2115,
    MultiSelect = 2116,
    DatePicker = 2097,
    MultiDatePicker = 2112,
    TextEntry = 2082,
    CreditCardInfo = 2100,
    CheckingAccount = 2047,
    ZipCode = 2085,
    ExpiryDateField = 2084,
    EmailAddress = 2098,
    NickName = 2086,
    PaymentMethodOrAmount = 2092,
    ValidateAccountInfo = 2048,
    PinOrSecurityAnswer = 2158,
    TermsAndConditions = 2186,
    Continue = 2202,
    DynamicButtons = 2229,
};

// The kind of a raw value; nothing for any other number.
std::optional<FormType> formType(int rawValue);

} // namespace veltro
