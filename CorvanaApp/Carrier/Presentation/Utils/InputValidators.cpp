#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"

#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <locale.h>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "Platform/Text/Regex.hpp"
#include "Platform/Text/Unicode.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/PersonName.hpp"

namespace veltro {

namespace {

std::size_t characterCount(const std::string& text) { return platform::Graphemes::count(text); }

bool asciiDigitsOnly(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The scalars of `characters` as members of a pattern's character class.
std::string classMembers(std::string_view characters) {
    std::string out;
    for (const auto& point : platform::Unicode::decode(characters)) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "\\x{%04X}", static_cast<unsigned>(point.value));
        out += hex;
    }
    return out;
}

std::string removingCharacters(std::string text, std::string_view characters) {
    std::erase_if(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
    return text;
}

// A name: letters of any alphabet with their marks, spaces, and the
// apostrophes, hyphen and full stop between them; never a digit or another symbol.
// What may be typed into a name: letters and marks of any alphabet,
// ACCEPTED_NAME_CHARACTERS (the spaces among them) and ACCEPTED_NAME_PUNCTUATION.
const platform::Regex& nameCharactersPattern() {
    static const platform::Regex regex("^[\\p{L}\\p{M}" + classMembers(ACCEPTED_NAME_CHARACTERS) +
                                       classMembers(ACCEPTED_NAME_PUNCTUATION) + "]*$");
    return regex;
}

const platform::Regex& tenDigitsPattern() {
    static const platform::Regex regex(R"(^\d{10}$)");
    return regex;
}

const platform::Regex& addressPattern() {
    static const platform::Regex regex(
        R"((?i)(?:[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*|"(?:[\x01-\x08\x0b\x0c\x0e-\x1f\x21\x23-\x5b\x5d-\x7f]|\\[\x01-\x09\x0b\x0c\x0e-\x7f])*")@(?:(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?|\[(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?|[a-z0-9-]*[a-z0-9]:(?:[\x01-\x08\x0b\x0c\x0e-\x1f\x21-\x5a\x53-\x7f]|\\[\x01-\x09\x0b\x0c\x0e-\x7f])+)\]))");
    return regex;
}

const platform::Regex& simpleAddressPattern() {
    static const platform::Regex regex(R"((?i)[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})");
    return regex;
}

const platform::Regex& esnPattern() {
    static const platform::Regex regex(R"(^[a-zA-Z0-9]{12,20}$)");
    return regex;
}

const platform::Regex& usernamePattern() {
    static const platform::Regex regex(R"([A-Z0-9a-z._-]{6,33})");
    return regex;
}

const platform::Regex& passwordPattern() {
    static const platform::Regex regex(R"(((?=.*[A-Z])(?=.*\d)(?=.*[@#$%^&+=!*])[a-zA-Z0-9.\-_$*#@!+]{8,33}))");
    return regex;
}

// The whole text as a number in C notation; nothing when any of it is left over.
std::optional<double> parseCNumber(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    // strtod skips leading white space, which the whole-text reading must not.
    if (std::isspace(static_cast<unsigned char>(text.front()))) {
        return std::nullopt;
    }
    char* end = nullptr;
    errno = 0;
    const double value = strtod_l(text.c_str(), &end, cLocale);
    if (end != text.c_str() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

bool isEmoji(char32_t c) {
    static constexpr std::array<std::pair<char32_t, char32_t>, 11> ranges{{
        {0x1F600, 0x1F64F},
        {0x1F300, 0x1F5FF},
        {0x1F680, 0x1F6FF},
        {0x1F1E6, 0x1F1FF},
        {0x2600, 0x26FF},
        {0x2700, 0x27BF},
        {0xFE00, 0xFE0F},
        {0x1F900, 0x1F9FF},
        {0x20D0, 0x20FF},
        {0x238C, 0x2454},
        {0x1F018, 0x1F270},
    }};
    for (const auto& [low, high] : ranges) {
        if (c >= low && c <= high) {
            return true;
        }
    }
    return false;
}

bool isValidString(const std::string& text) {
    if (trim(text).empty()) {
        return false;
    }
    for (const auto& point : platform::Unicode::decode(text)) {
        if (isEmoji(point.value)) {
            return false;
        }
    }
    return true;
}

bool isStringValid(const std::string& other) { return !other.empty() && !trim(other).empty(); }

bool isZipCodeValid(const std::string& text) { return characterCount(text) == 5; }

bool isCvvValid(const std::string& text) {
    return (text.size() == 3 || text.size() == 4) && asciiDigitsOnly(text);
}

// The rule the carrier's servers hold a name to; at least one letter:
// punctuation alone ("-", "'") is no name.
bool isValidName(const std::string& text) { return !trim(text).empty() && PersonName::isWritten(text); }

bool isValidPhoneNumber(const std::string& text) {
    return tenDigitsPattern().matchesWhole(removingCharacters(text, "-()+"));
}

bool isValidEmail(const std::string& text) {
    return addressPattern().matchesWhole(text) && simpleAddressPattern().matchesWhole(text);
}

bool isValidPhoneOrEmail(const std::string& text) { return isValidEmail(text) || isValidPhoneNumber(text); }

bool isValidESN(const std::string& text) { return esnPattern().matchesWhole(text); }

bool isValidUsername(const std::string& text) { return usernamePattern().matchesWhole(text); }

bool isValidPassword(const std::string& text) { return passwordPattern().matchesWhole(text); }

bool isValidPIN(const std::string& text) { return text.size() >= 6 && text.size() <= 10 && asciiDigitsOnly(text); }

bool isValidAccountNumber(const std::string& text) {
    const std::string trimmed = trimWhitespaceAndNewlines(text);
    return trimmed.size() >= 5 && trimmed.size() <= 17 && asciiDigitsOnly(trimmed);
}

bool isValidAmount(const std::string& text) {
    const std::string value = formatForValue(text);
    if (checkSpecialCharacter(value)) {
        return false;
    }
    const auto number = parseCNumber(value);
    // A number too large for a double ("1e999") reads as infinity, which no
    // amount is: it would pass every minimum and be sent as "inf".
    return number && std::isfinite(*number);
}

bool isValidCardNumber(const std::string& text) {
    const std::string trimmed = trimWhitespaceAndNewlines(text);
    const auto count = characterCount(trimmed);
    if (count != 15 && count != 16) {
        return false;
    }
    if (!isNumeric(trimmed)) {
        return false;
    }
    return rizirara::CardType::fromNumber(trimmed).isValid();
}

bool isValidRoutingNumber(const std::string& text) {
    if (!isStringValid(text)) {
        return false;
    }
    const auto characters = platform::Graphemes::split(text);
    if (characters.size() != static_cast<std::size_t>(ROUTING_NUMBER_LENGTH)) {
        return false;
    }
    std::vector<int> digits;
    for (const auto& character : characters) {
        if (character.size() == 1 && character[0] >= '0' && character[0] <= '9') {
            digits.push_back(character[0] - '0');
        }
    }
    if (digits.empty()) {
        return false;
    }
    static constexpr std::array<int, 3> weights{ROUTING_MULTIPLIER_0, ROUTING_MULTIPLIER_1, ROUTING_MULTIPLIER_2};
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        sum += digits[i] * weights[i % ROUTING_DIGIT_MOD];
    }
    return sum % STANDARD_HUMAN_COUNTING_RADIX == 0;
}

bool hasExpirationDateExpired(const std::string& text) {
    if (text.find('/') == std::string::npos || characterCount(text) != 5) {
        return false;
    }
    const auto slash = text.find('/');
    if (text.find('/', slash + 1) != std::string::npos) {
        return false;
    }
    const std::string monthPart = text.substr(0, slash);
    const std::string yearPart = text.substr(slash + 1);
    auto withoutLeadingZeros = [](const std::string& part) {
        const auto first = part.find_first_not_of('0');
        return first == std::string::npos ? std::string() : part.substr(first);
    };
    if (!isNumeric(withoutLeadingZeros(monthPart)) || !isNumeric(withoutLeadingZeros(yearPart))) {
        return false;
    }
    // Whole decimal integers only: a part with a space or a point is no date.
    if (monthPart.empty() || yearPart.empty() || !asciiDigitsOnly(monthPart) || !asciiDigitsOnly(yearPart)) {
        return false;
    }
    const int month = std::atoi(monthPart.c_str());
    const int year = std::atoi(yearPart.c_str()) + 2000;
    const int currentYear = getCurrentYear(platform::Clock::current()->now());
    const int currentMonth = getCurrentMonth(platform::Clock::current()->now());
    return year < currentYear || (year == currentYear && month < currentMonth);
}

bool checkZipLimit(const std::string& text) { return characterCount(text) <= 5; }

bool checkCvvLimit(const std::string& text) { return text.size() <= 4 && asciiDigitsOnly(text); }

bool checkCardNumber(const std::string& text) { return characterCount(text) <= 16; }

bool checkPhoneNumber(const std::string& text) { return characterCount(removingCharacters(text, "-")) <= 10; }

bool checkRoutingNumber(const std::string& text) { return characterCount(text) <= 10; }

bool checkAccountNumber(const std::string& text) { return text.size() <= 17 && asciiDigitsOnly(text); }

bool checkNickName(const std::string& text) { return characterCount(text) <= 14; }

bool checkEmailLength(const std::string& text) { return characterCount(text) <= 254; }

bool checkPINLength(const std::string& text) { return text.size() <= 10 && asciiDigitsOnly(text); }

bool checkDefaultLength(const std::string& text) {
    return characterCount(text) <= static_cast<std::size_t>(ACCEPTED_CHARACTER_LIMIT);
}

bool checkNumeric(const std::string& text) { return asciiDigitsOnly(text); }

bool checkSpecialCharacter(const std::string& text) {
    // An ill-formed byte is never a character of a name.
    return platform::Unicode::isValidUTF8(text) && nameCharactersPattern().matchesWhole(text) && checkDefaultLength(text);
}

} // namespace veltro
