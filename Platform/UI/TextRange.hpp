#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A span of text: `location` and `length` in the units the caller names.
// The view layer measures text in user-perceived characters (graphemes); the
// phone measured it in UTF-16 code units; storage is UTF-8 bytes.
struct TextRange {
    std::size_t location = 0;
    std::size_t length = 0;

    std::size_t end() const { return location + length; }
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

class TextRanges {
public:
    // Byte range of a grapheme range; nothing when it reaches past the text.
    static std::optional<TextRange> bytesFromGraphemes(std::string_view text, TextRange graphemes);
    // Byte range of a UTF-16 range; nothing when it reaches past the text or
    // splits a surrogate pair.
    static std::optional<TextRange> bytesFromUtf16(std::string_view text, TextRange utf16);
    // Grapheme range covering a UTF-16 range (rounded outwards to whole graphemes).
    static std::optional<TextRange> graphemesFromUtf16(std::string_view text, TextRange utf16);
    static std::size_t utf16Length(std::string_view text);

    // `text` with the grapheme range replaced; the text unchanged when the range is out of bounds.
    static std::string replacingGraphemes(std::string_view text, TextRange graphemes, std::string_view replacement);
};

} // namespace platform
