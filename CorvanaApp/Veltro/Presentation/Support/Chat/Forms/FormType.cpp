/*
 * Turns a form's number into its kind by searching a fixed list, so that a number outside the enum
 * gives nothing instead of an invalid FormType.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Chat/Forms/FormType.hpp"

#include <array>

namespace veltro {

std::optional<FormType> formType(int rawValue) {
    using F = FormType;
    // The list is kept by hand: a kind added to the enum but not here would never be recognised.
    // 2072 gives yesOrno, while 2087 gives nothing.
    static constexpr std::array all{F::YesOrNo,        F::yesOrno,         F::AuthorizeEdit,   F::SingleSelect,
                                    F::MultiSelect,    F::DatePicker,      F::MultiDatePicker, F::TextEntry,
                                    F::CreditCardInfo, F::CheckingAccount, F::ZipCode,         F::ExpiryDateField,
                                    F::EmailAddress,   F::NickName,        F::PaymentMethodOrAmount,
                                    F::ValidateAccountInfo, F::PinOrSecurityAnswer, F::TermsAndConditions,
                                    F::Continue,       F::DynamicButtons};
    for (auto kind : all) {
        if (static_cast<int>(kind) == rawValue) return kind;
    }
    return std::nullopt;
}

} // namespace veltro
