#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "Platform/UI/AttributedString.hpp"

namespace veltro {

struct HTMLParserLibrary;

// HTML from the content server and from chat agents, shown through a small
// subset: paragraphs and other blocks, line breaks, bold (b, strong), italic
// (i, em), lists (ul, ol, li) and links (a with an http, https, mailto or tel
// target). Everything else ends as plain text: scripts, styles, embedded
// documents and images are dropped with their content, attributes other than
// a link's target are ignored, entities are decoded, ill-formed UTF-8 (in the
// input or from a character reference beyond Unicode) becomes U+FFFD. Nothing
// is ever loaded. The markup is read by a real HTML parser, within bounds of
// its work; a document beyond them shows as its plain text, without markup.
class HTMLText {
public:
    // Larger input, or input with more tags, is not read at all.
    static constexpr std::size_t kMaximumInputBytes = 256 * 1024;
    static constexpr std::size_t kMaximumTags = 4096;
    // The parser's work: a tag with more attributes than this, elements
    // nested deeper or more formatting elements (bold, italic, links, ...)
    // open at once than these (as the tags say: the parser walks both for
    // every tag), or a reading that takes more allocations or memory than
    // these (two to four times what an ordinary document at the input limits
    // with attributes on every tag takes, 54,000 allocations and 1.5 MB: the
    // parser's work grows with them), makes the document plain text.
    static constexpr std::size_t kMaximumAttributesPerTag = 64;
    static constexpr std::size_t kMaximumNesting = 256;
    static constexpr std::size_t kMaximumOpenFormattingElements = 64;
    static constexpr std::size_t kMaximumParserAllocations = 128 * 1024;
    static constexpr std::size_t kMaximumParserBytes = 4 * 1024 * 1024;

    // The rendered runs, each over `base` (which must carry a font); nothing
    // when the input is beyond the input limits above. Read by the parser's
    // library, loaded at the first document (HTMLParserLibrary::get()); while
    // it cannot be loaded (HTMLParserLibrary::failure() says why) every
    // document shows as its plain text, without markup. Safe on any thread.
    static std::optional<platform::AttributedString> render(const std::string& html,
                                                            const platform::TextAttributes& base);
    // The same, read by `parser` (none: as its plain text).
    static std::optional<platform::AttributedString> render(const std::string& html,
                                                            const platform::TextAttributes& base,
                                                            const HTMLParserLibrary* parser);
    // The text with "&", "<", ">", '"' and "'" written as entities, so that
    // text a user typed shows exactly as typed.
    static std::string escape(const std::string& text);
};

} // namespace veltro
