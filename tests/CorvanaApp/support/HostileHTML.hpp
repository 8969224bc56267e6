#pragma once

#include <cstddef>
#include <string>

namespace veltro::testing {

// A document that makes the HTML parser's work grow with the product of two
// counts: `formatting` bold elements, each of its own (an id of its own and a
// class of `padding` letters), left open inside a block that closes, then
// `paragraphs` copies of `paragraph`. The parser clones every open bold
// element again for each paragraph.
inline std::string reopenedFormatting(int formatting, int paragraphs, const std::string& paragraph,
                                      std::size_t padding = 4) {
    std::string html = "<div>";
    const std::string kind(padding, 'p');
    for (int i = 0; i < formatting; ++i) html += "<b id=\"b" + std::to_string(i) + "\" class=\"" + kind + "\">";
    html += "</div>";
    for (int i = 0; i < paragraphs; ++i) html += paragraph;
    return html;
}

} // namespace veltro::testing
