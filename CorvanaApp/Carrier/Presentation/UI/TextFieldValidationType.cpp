#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"

#include "Platform/Text/Graphemes.hpp"

namespace veltro {

std::shared_ptr<const TextFieldValidationType> TextFieldValidationType::make(Kind kind) {
    return std::make_shared<const TextFieldValidationType>(kind);
}

std::optional<TextFieldValidationType::Kind> TextFieldValidationType::kindFromRawValue(std::string_view raw) {
    if (raw == "None") return Kind::None;
    return std::nullopt;
}

bool TextFieldValidationType::validateInput(const std::string&) const { return true; }

std::string TextFieldValidationType::getRawValue() const { return "None"; }

bool TextFieldValidationType::restrictInput(const std::string& text) const {
    return platform::Graphemes::count(text) <= ACCEPTED_CHARACTER_LIMIT;
}

bool TextFieldValidationType::liveInputCheck(const std::string&) const { return true; }

std::string TextFieldValidationType::getErrorMessage() const { return ""; }

} // namespace veltro
