#include "Platform/Qt/QtTextDifference.hpp"

#include "Platform/Text/Graphemes.hpp"

#include <algorithm>

namespace platform {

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
    const auto a = Graphemes::boundaries(before);  // a.size() - 1 characters
    const auto b = Graphemes::boundaries(after);
    const std::size_t na = a.size() - 1;
    const std::size_t nb = b.size() - 1;
    std::size_t prefix = 0;
    while (prefix < na && prefix < nb && a[prefix + 1] == b[prefix + 1] && a[prefix + 1] <= sameStart) ++prefix;
    std::size_t suffix = 0;
    while (suffix < na - prefix && suffix < nb - prefix) {
        const std::size_t fromEnd = before.size() - a[na - 1 - suffix];
        if (fromEnd != after.size() - b[nb - 1 - suffix] || fromEnd > sameEnd) break;
        ++suffix;
    }
    QtTextDifference edit;
    edit.replaced = TextRange{prefix, na - prefix - suffix};
    edit.inserted = after.substr(b[prefix], b[nb - suffix] - b[prefix]);
    return edit;
}

} // namespace platform
