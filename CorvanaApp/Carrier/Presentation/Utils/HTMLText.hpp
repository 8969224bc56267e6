#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "Platform/UI/AttributedString.hpp"

namespace veltro {

// HTML from the content server and from chat agents, shown through a small
// subset: paragraphs and other blocks, line breaks, bold (b, strong), italic
// (i, em), lists (ul, ol, li) and links (a with an http, https, mailto or tel
// target). Everything else ends as plain text: scripts, styles, embedded
// documents and images are dropped with their content, attributes other than
// a link's target are ignored, entities are decoded, ill-formed UTF-8 becomes
// U+FFFD. Nothing is ever loaded. The markup is read by a real HTML parser.
class HTMLText {
public:
    // Larger input, or input with more tags, is not read at all.
    static constexpr std::size_t kMaximumInputBytes = 256 * 1024;
    static constexpr std::size_t kMaximumTags = 4096;

    // The rendered runs, each over `base` (which must carry a font); nothing
    // when the input is beyond the limits above.
    static std::optional<platform::AttributedString> render(const std::string& html,
                                                            const platform::TextAttributes& base);
    // The text with "&", "<", ">", '"' and "'" written as entities, so that
    // text a user typed shows exactly as typed.
    static std::string escape(const std::string& text);
};

} // namespace veltro
