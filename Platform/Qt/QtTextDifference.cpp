#include "Platform/Qt/QtTextDifference.hpp"

#include "Platform/Text/Graphemes.hpp"

namespace platform {

QtTextDifference QtTextDifference::between(const std::string& before, const std::string& after) {
    const auto a = Graphemes::split(before);
    const auto b = Graphemes::split(after);
    std::size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) {
        ++suffix;
    }
    QtTextDifference edit;
    edit.replaced = TextRange{prefix, a.size() - prefix - suffix};
    for (std::size_t i = prefix; i < b.size() - suffix; ++i) edit.inserted += b[i];
    return edit;
}

} // namespace platform
