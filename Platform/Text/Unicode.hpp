#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Code points and character categories of UTF-8 text.
class Unicode {
public:
    struct CodePoint {
        char32_t value = 0;       // U+FFFD for an ill-formed sequence
        std::size_t offset = 0;   // byte offset in the text
        std::size_t length = 0;   // bytes it occupies
        bool valid = true;        // false for an ill-formed sequence (one byte or more)
    };

    // Every code point in order; ill-formed bytes come out as invalid entries.
    static std::vector<CodePoint> decode(std::string_view utf8);
    static bool isValidUTF8(std::string_view text);
    // Appends the UTF-8 bytes of a code point (U+0000 to U+10FFFF, no surrogate).
    static void appendUTF8(std::string& out, char32_t c);

    // General category Zs (space separators: U+0020, U+00A0, U+3000, ...).
    static bool isSpaceSeparator(char32_t c);
    // General categories L, M and N (letters, marks and numbers of any script).
    static bool isLetterMarkOrNumber(char32_t c);
    // Text a person types: letters, marks, numbers, punctuation, symbols, space
    // separators and format characters (the joiners inside an emoji); not a
    // control character, a line or paragraph separator, a private-use or
    // unassigned code point.
    static bool isTypedText(char32_t c);

    // Full Unicode upper-casing, the same on every device whatever its
    // language ("stra\u00dfe" becomes "STRASSE", "i" always "I").
    static std::string uppercased(std::string_view utf8);
    // The text in lower case by the locale-independent Unicode rules.
    static std::string lowercased(std::string_view utf8);
};

} // namespace platform
