/*
 * Finds the ChatMessageStyle for a raw number by searching a fixed list of the enumerators, so
 * 2075 gives YesNo and 2076 gives nullopt.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatMessageStyle.hpp"

#include <array>

namespace veltro {

std::optional<ChatMessageStyle> chatMessageStyle(int rawValue) {
    using S = ChatMessageStyle;
    // An enumerator added to the enum must be added here too, or its number is reported as
    // unknown.
    static constexpr std::array all{S::Text,         S::YesNo,       S::SingleSelection,       S::MultiSelection,
                                    S::MultiDatePicker, S::TextEntry, S::CreditCardInfo,       S::CheckingAccount,
                                    S::ZipCode,      S::EmailAddress, S::NickName,             S::PaymentMethodOrAmount,
                                    S::AuthorizeEdit, S::ValidateAccountInfo, S::PinOrSecurityAnswer};
    for (auto style : all) {
        if (static_cast<int>(style) == rawValue) return style;
    }
    return std::nullopt;
}

} // namespace veltro
