#pragma once

#include <optional>

namespace veltro {

// The automaton ids that an agent's static forms carry.
enum class ChatMessageStyle {
    Text = 0,
    YesNo = 2075,
    SingleSelection = 2115,
    MultiSelection = 2116,
    MultiDatePicker = 2112,
    TextEntry = 2082,
    CreditCardInfo = 2100,
    CheckingAccount = 2047,
    ZipCode = 2085,
    EmailAddress = 2098,
    NickName = 2086,
    PaymentMethodOrAmount = 2092,
    AuthorizeEdit = 2108,
    ValidateAccountInfo = 2048,
    PinOrSecurityAnswer = 2158,
};

// The style of a raw value; nothing for any other number.
std::optional<ChatMessageStyle> chatMessageStyle(int rawValue);

} // namespace veltro
