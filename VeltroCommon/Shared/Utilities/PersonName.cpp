/*
 * Decides whether a text can stand as a name with three checks in order: valid UTF-8, only allowed
 * characters, at least one letter.
 */
#include "VeltroCommon/Shared/Utilities/PersonName.hpp"

#include <string>

#include "Platform/Text/Regex.hpp"
#include "Platform/Text/Unicode.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"

namespace veltro {

namespace {

// ACCEPTED_NAME_PUNCTUATION as members of a regular expression's class.
static_assert(ACCEPTED_NAME_PUNCTUATION == "'\xE2\x80\x99-.");
constexpr const char* kNamePunctuation = "'\\x{2019}\\-.";

const platform::Regex& nameCharacters() {
    static const platform::Regex regex(std::string("[\\p{L}\\p{M}\\p{Nl}\\p{Zs}") + kNamePunctuation + "]*");
    return regex;
}

const platform::Regex& aLetter() {
    static const platform::Regex regex(R"([\p{L}\p{M}\p{Nl}])");
    return regex;
}

} // namespace

bool PersonName::isWritten(std::string_view text) {
    // The character pattern ends in "*" and so matches the empty text too; the letter search is
    // what turns away "" and "-.'".
    return platform::Unicode::isValidUTF8(text) && nameCharacters().matchesWhole(text) && aLetter().findsMatch(text);
}

} // namespace veltro
