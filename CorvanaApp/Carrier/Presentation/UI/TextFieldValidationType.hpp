#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidator.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltro {

// The field kinds of the forms: for each, which complete text is valid, how
// much the field may hold, what may be typed and the error text. Lengths count
// user-perceived characters. Kinds are equal when their raw values are.
class TextFieldValidationType final : public TextFieldValidator {
public:
    enum class Kind {
        Empty,           // not blank, no emoji
        CVV,             // 3 or 4 digits
        ZIP,             // 5 digits
        Email,
        Amount,
        Name,
        CardNumber,
        PhoneNumber,
        None,            // accepts every text
        RoutingNumber,
        AccountNumber,
        NickName,        // raw value "Nickname"
        ExpDate,         // raw value "Expdate": "MM/YY", not before this month
        PaymentDate,
        DOB,
        State,
        TwoLetterState,
        Pin,             // 6 to 10 digits
        EmailOrPhone,
        Username,
        Password,
        ESN,
    };
    // Texts of more characters than this are refused by the default limit.
    static constexpr std::size_t ACCEPTED_CHARACTER_LIMIT = 255;

    static std::shared_ptr<const TextFieldValidationType> make(Kind kind);
    // Exact, case-sensitive match of a raw value; nothing for any other text.
    static std::optional<Kind> kindFromRawValue(std::string_view raw);
    static std::string_view rawValue(Kind kind);
    // The 22 kinds in declaration order.
    static const std::vector<Kind>& allKinds();
    // Whether the validator is of that kind (compared by raw value); false without one.
    static bool isKind(const TextFieldValidator* validator, Kind kind);

    explicit TextFieldValidationType(Kind kind) : kind_(kind) {}

    Kind kind() const { return kind_; }

    bool validateInput(const std::string& text) const override;
    std::string getRawValue() const override;
    bool restrictInput(const std::string& text) const override;
    bool liveInputCheck(const std::string& text) const override;
    std::string getErrorMessage() const override;
    // The localisation key of the error text; "" for a kind without one.
    std::string_view errorMessageKey() const;

    // A value from outside the keyboard (a card scan, a stored value) as the
    // field holds it: an expiry date in any of "M/YY", "M/YYYY" and "MM/YYYY"
    // becomes "MM/YY"; every other text, and every other kind, is unchanged.
    std::string normalizedValue(const std::string& text) const;

    friend bool operator==(const TextFieldValidationType& a, const TextFieldValidationType& b) {
        return a.kind_ == b.kind_;
    }

private:
    Kind kind_;
};

} // namespace veltro
