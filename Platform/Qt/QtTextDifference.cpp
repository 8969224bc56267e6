#include "Platform/Qt/QtTextDifference.hpp"

#include "Platform/Text/Graphemes.hpp"

#include <algorithm>
#include <string_view>

namespace platform {

namespace {

// Whether a character boundary lies between text[at - 1] and text[at] that no
// character on either side can move: two ASCII bytes, other than CR before LF,
// never join, and the break rules start afresh after them.
bool fixedBoundary(std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) return at == 0;
    const auto left = static_cast<unsigned char>(text[at - 1]);
    const auto right = static_cast<unsigned char>(text[at]);
    return left < 0x80 && right < 0x80 && !(left == '\r' && right == '\n');
}

} // namespace

QtTextDifference QtTextDifference::between(const std::string& before, const std::string& after) {
    // The bytes both share at the start and at the end bound the characters
    // both share: a character is the same in both where it starts and ends at
    // the same offsets (from the start, or from the end) within those bytes.
    const std::size_t shortest = std::min(before.size(), after.size());
    const std::size_t sameStart =
        static_cast<std::size_t>(std::mismatch(before.begin(), before.begin() + static_cast<long>(shortest), after.begin()).first -
                                 before.begin());
    std::size_t sameEnd = 0;
    while (sameEnd < shortest && before[before.size() - 1 - sameEnd] == after[after.size() - 1 - sameEnd]) {
        ++sameEnd;
    }
    // Only the stretch around the edit is broken into characters: it starts at
    // a boundary both texts share within their common start, and ends at one
    // within their common end, past the common start (which may overlap the
    // common end: "aa" to "aaa"). The characters before it are counted.
    std::size_t cutStart = sameStart == 0 ? 0 : sameStart - 1;
    while (!fixedBoundary(before, cutStart)) --cutStart;
    std::size_t cutEnd = std::min(sameEnd == 0 ? 0 : sameEnd - 1, shortest - sameStart);  // bytes from the end
    while (cutEnd > 0 && !fixedBoundary(before, before.size() - cutEnd)) --cutEnd;
    const std::string_view was = std::string_view(before).substr(cutStart, before.size() - cutStart - cutEnd);
    const std::string_view now = std::string_view(after).substr(cutStart, after.size() - cutStart - cutEnd);
    const std::size_t shared = sameStart - cutStart;
    const std::size_t sharedEnd = sameEnd - cutEnd;

    const auto a = Graphemes::boundaries(was);  // a.size() - 1 characters
    const auto b = Graphemes::boundaries(now);
    const std::size_t na = a.size() - 1;
    const std::size_t nb = b.size() - 1;
    std::size_t prefix = 0;
    while (prefix < na && prefix < nb && a[prefix + 1] == b[prefix + 1] && a[prefix + 1] <= shared) ++prefix;
    std::size_t suffix = 0;
    while (suffix < na - prefix && suffix < nb - prefix) {
        const std::size_t fromEnd = was.size() - a[na - 1 - suffix];
        if (fromEnd != now.size() - b[nb - 1 - suffix] || fromEnd > sharedEnd) break;
        ++suffix;
    }
    const std::size_t ahead = Graphemes::count(std::string_view(before).substr(0, cutStart));
    QtTextDifference edit;
    edit.replaced = TextRange{ahead + prefix, na - prefix - suffix};
    edit.inserted = std::string(now.substr(b[prefix], b[nb - suffix] - b[prefix]));
    return edit;
}

} // namespace platform
