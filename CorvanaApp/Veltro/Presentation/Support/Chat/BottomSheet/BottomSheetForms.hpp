#pragma once

namespace veltro {

// The automaton ids of the forms the bottom sheet has a panel for.
struct BottomSheetForms {
    // Dynamic forms (the id is the message's automaton id).
    static constexpr int SingleSelect = 2115;
    static constexpr int MultiSelect = 2116;
    static constexpr int TermsAndConditions = 2186;
    static constexpr int DynamicButtons = 2229;
    // Static forms.
    static constexpr int MultiDatePicker = 2112;
    static constexpr int TextEntry = 2082;  // a payment amount
    static constexpr int ZipCode = 2085;
    static constexpr int EmailAddress = 2098;
    static constexpr int NickName = 2086;
    static constexpr int CreditCardInfo = 2100;
    static constexpr int CheckingAccount = 2047;
    static constexpr int AuthorizeEdit = 2108;
    static constexpr int PaymentMethodOrAmount = 2092;
    static constexpr int ValidateAccountInfo = 2048;
    static constexpr int PinOrSecurityAnswer = 2158;
};

} // namespace veltro
