/*
 * Converts text ranges between graphemes, UTF-16 units and UTF-8 bytes, and replaces a grapheme
 * range. Each conversion looks positions up in a boundary table, where entry i is the byte offset
 * at which unit i starts and the last entry is the text's end. Bytes are the common ground: a
 * UTF-16 range is turned into bytes before it is matched to graphemes.
 */
#include "Platform/UI/TextRange.hpp"

#include "Platform/Text/Graphemes.hpp"
#include "Platform/Text/Unicode.hpp"

#include <vector>

namespace platform {

namespace {

// Byte offset of each grapheme boundary, the text's end included.
std::vector<std::size_t> graphemeBoundaries(std::string_view text) { return Graphemes::boundaries(text); }

// Byte offset of each UTF-16 unit boundary; -1 marks the middle of a surrogate pair.
std::vector<long long> utf16Boundaries(std::string_view text) {
    std::vector<long long> bounds{0};
    for (const auto& cp : Unicode::decode(text)) {
        // Such a code point takes two UTF-16 units and so adds two entries: "a" followed by a
        // four-byte emoji gives 0, 1, -1, 5.
        if (cp.value > 0xFFFF && cp.valid) {
            bounds.push_back(-1);
        }
        bounds.push_back(static_cast<long long>(cp.offset + cp.length));
    }
    return bounds;
}

} // namespace

std::optional<TextRange> TextRanges::bytesFromGraphemes(std::string_view text, TextRange graphemes) {
    const auto bounds = graphemeBoundaries(text);
    // A text of n graphemes has n + 1 boundaries, so a range may end at n but not beyond.
    if (graphemes.end() >= bounds.size()) {
        return std::nullopt;
    }
    return TextRange{bounds[graphemes.location], bounds[graphemes.end()] - bounds[graphemes.location]};
}

std::optional<TextRange> TextRanges::bytesFromUtf16(std::string_view text, TextRange utf16) {
    const auto bounds = utf16Boundaries(text);
    if (utf16.end() >= bounds.size()) {
        return std::nullopt;
    }
    const long long start = bounds[utf16.location];
    const long long end = bounds[utf16.end()];
    if (start < 0 || end < 0) {
        return std::nullopt;
    }
    return TextRange{static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)};
}

std::optional<TextRange> TextRanges::graphemesFromUtf16(std::string_view text, TextRange utf16) {
    auto bytes = bytesFromUtf16(text, utf16);
    if (!bytes) {
        return std::nullopt;
    }
    const auto bounds = graphemeBoundaries(text);
    std::size_t first = 0;
    while (first + 1 < bounds.size() && bounds[first + 1] <= bytes->location) {
        ++first;
    }
    std::size_t last = first;
    // Widens to the next boundary at or after the end. For "e" plus a two-byte combining accent,
    // UTF-16 range {1, 1} is bytes 1 to 3 and comes out as grapheme range {0, 1}.
    while (last < bounds.size() - 1 && bounds[last] < bytes->end()) {
        ++last;
    }
    return TextRange{first, last - first};
}

// The table starts with an entry for offset 0, so it is one longer than the unit count; empty text
// gives 0.
std::size_t TextRanges::utf16Length(std::string_view text) { return utf16Boundaries(text).size() - 1; }

std::string TextRanges::replacingGraphemes(std::string_view text, TextRange graphemes, std::string_view replacement) {
    auto bytes = bytesFromGraphemes(text, graphemes);
    if (!bytes) {
        return std::string(text);
    }
    std::string result(text.substr(0, bytes->location));
    result += replacement;
    result += text.substr(bytes->end());
    return result;
}

} // namespace platform
