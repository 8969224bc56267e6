#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidator.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace veltro {

// The field kinds of the forms.
class TextFieldValidationType final : public TextFieldValidator {
public:
    enum class Kind {
        None,  // accepts every text
    };
    // Texts of more characters than this are refused by the default limit.
    static constexpr std::size_t ACCEPTED_CHARACTER_LIMIT = 255;

    static std::shared_ptr<const TextFieldValidationType> make(Kind kind);
    // Exact, case-sensitive match of a raw value; nothing for any other text.
    static std::optional<Kind> kindFromRawValue(std::string_view raw);

    Kind kind() const { return kind_; }

    bool validateInput(const std::string& text) const override;
    std::string getRawValue() const override;
    bool restrictInput(const std::string& text) const override;
    bool liveInputCheck(const std::string& text) const override;
    std::string getErrorMessage() const override;

    explicit TextFieldValidationType(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
};

} // namespace veltro
