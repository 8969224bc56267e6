/*
 * Reads UTF-8 with ICU's U8_NEXT to list or check code points, writes single code points back as
 * UTF-8, sorts them by general category and changes the case of whole texts. Case changes beyond
 * plain ASCII upper-casing pass through ICU's UTF-16 string and back. The functions share no
 * state, so they can be called in any order.
 */
#include "Platform/Text/Unicode.hpp"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include "Platform/Text/IcuBridge.hpp"

namespace platform {

std::vector<Unicode::CodePoint> Unicode::decode(std::string_view utf8) {
    std::vector<CodePoint> out;
    // A code point takes at least one byte, so the byte count is an upper bound and the vector
    // does not grow in the loop.
    out.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c = 0;
        // U8_NEXT moves i past what it read, by at least one byte even when ill-formed, so the
        // loop ends; a negative c marks the ill-formed case.
        U8_NEXT(bytes, i, length, c);
        CodePoint cp;
        cp.offset = static_cast<std::size_t>(start);
        // The entries cover the input without gaps: the bytes C3 A9 61 give offset 0 with length
        // 2, then offset 2 with length 1.
        cp.length = static_cast<std::size_t>(i - start);
        if (c < 0) {
            cp.value = 0xFFFD;
            // The flag tells this replacement apart from a U+FFFD that was really in the text.
            cp.valid = false;
        } else {
            cp.value = static_cast<char32_t>(c);
        }
        out.push_back(cp);
    }
    return out;
}

// Stops at the first ill-formed sequence; an empty text is valid.
bool Unicode::isValidUTF8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            return false;
        }
    }
    return true;
}

void Unicode::appendUTF8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9: the upper bits, 3, go into the lead byte and the low six, 0x29,
        // into the next.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        // U+1F600 becomes F0 9F 98 80, six bits in each byte after the lead.
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool Unicode::isSpaceSeparator(char32_t c) {
    // Tab and newline are control characters by category, so they are not counted here.
    return u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR;
}

bool Unicode::isLetterMarkOrNumber(char32_t c) {
    const auto mask = U_GET_GC_MASK(static_cast<UChar32>(c));
    return (mask & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

bool Unicode::isTypedText(char32_t c) {
    const auto mask = U_GET_GC_MASK(static_cast<UChar32>(c));
    return (mask & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK | U_GC_ZS_MASK |
                    U_GC_CF_MASK)) != 0;
}

std::string Unicode::uppercased(std::string_view utf8) {
    // ASCII text (the codes and names servers send) needs no conversion: by
    // the root locale's rules only a-z change in it, one letter each.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string upper(utf8);
        for (char& c : upper) {
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        return upper;
    }
    icu::UnicodeString text = IcuBridge::toUnicode(utf8);
    text.toUpper(icu::Locale::getRoot());
    return IcuBridge::toUTF8(text);
}

std::string Unicode::lowercased(std::string_view utf8) {
    icu::UnicodeString text = IcuBridge::toUnicode(utf8);
    // The root locale keeps "I" becoming "i" even on a device set to Turkish.
    text.toLower(icu::Locale::getRoot());
    return IcuBridge::toUTF8(text);
}

} // namespace platform
