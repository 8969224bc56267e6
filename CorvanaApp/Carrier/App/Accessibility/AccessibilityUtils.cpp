/*
 * Rewrites text for speech, byte by byte for digits and by a single replacement for masked card
 * numbers.
 */
#include "CorvanaApp/Carrier/App/Accessibility/AccessibilityUtils.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "Platform/Text/Locale.hpp"
#include "Platform/Text/NumberSpeller.hpp"

namespace veltro {

std::string AccessibilityUtils::getSpelledOutNumber(const std::string& text) {
    const std::string locale = platform::Locale::currentIdentifier();
    std::string spoken;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // A digit the speller has no word for falls through and is kept as it is, without the
            // added space.
            if (auto word = platform::NumberSpeller::spellOut(c - '0', locale)) {
                spoken += *word + " ";
                continue;
            }
        }
        spoken.push_back(c);
    }
    return spoken;
}

std::optional<std::string> AccessibilityUtils::getReadableCardString(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const auto last = text->rfind('*');
    if (last == std::string::npos) return text;
    std::string readable = *text;
    // No spaces are added around the phrase: "**1234" becomes "*", the phrase, then "1234".
    readable.replace(last, 1, NSLocalizedAccessibilityString("Accessibility.CardNumberEndingWith.Lbl", ""));
    return readable;
}

} // namespace veltro
