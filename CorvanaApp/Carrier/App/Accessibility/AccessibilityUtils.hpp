#pragma once

#include <optional>
#include <string>

namespace veltro {

// Texts the screen reader speaks better than it reads them.
class AccessibilityUtils {
public:
    virtual ~AccessibilityUtils() = default;

    // Each ASCII digit becomes its word in the current locale followed by one
    // space; every other character stays as it is ("4 5" gives "four  five ").
    virtual std::string getSpelledOutNumber(const std::string& text);
    // A masked card number with its last "*" replaced by the spoken phrase
    // "Accessibility.CardNumberEndingWith.Lbl" (earlier ones stay); a text
    // without "*" comes back unchanged, no text gives none.
    virtual std::optional<std::string> getReadableCardString(const std::optional<std::string>& text);
};

} // namespace veltro
