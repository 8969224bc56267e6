#include "CorvanaApp/Carrier/Presentation/Utils/HTMLText.hpp"

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <gumbo.h>

#include "CorvanaApp/Carrier/Presentation/Utils/HTMLParserLibrary.hpp"
#include "Platform/Text/Unicode.hpp"

namespace veltro {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The control characters that are never shown (tab and line breaks are).
bool isHiddenControl(char32_t c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F;
}

// Valid UTF-8 with every ill-formed sequence replaced by U+FFFD, and without
// the control characters that are never shown.
std::string wellFormed(const std::string& text) {
    if (platform::Unicode::isValidUTF8(text) &&
        std::none_of(text.begin(), text.end(), [](char c) { return isHiddenControl(static_cast<unsigned char>(c)); })) {
        return text;
    }
    std::string out;
    out.reserve(text.size() + 8);
    for (const auto& point : platform::Unicode::decode(text)) {
        if (!point.valid) {
            out.append(kReplacementCharacter);
            continue;
        }
        if (!isHiddenControl(point.value)) {
            out.append(text, point.offset, point.length);
        }
    }
    return out;
}

// A numeric character reference ("&#65;", "&#x41", ...) at `at`: its value
// (at most 0x110000, so any value beyond Unicode stays beyond it) and its
// length with the ';' when there is one.
struct NumericReference {
    std::uint32_t value = 0;
    std::size_t length = 0;
};
std::optional<NumericReference> numericReferenceAt(std::string_view text, std::size_t at) {
    if (text.substr(at, 2) != "&#") {
        return std::nullopt;
    }
    const bool hex = at + 2 < text.size() && (text[at + 2] == 'x' || text[at + 2] == 'X');
    const std::size_t digits = at + (hex ? 3 : 2);
    std::size_t end = digits;
    std::uint32_t value = 0;
    while (end < text.size() && (hex ? std::isxdigit(static_cast<unsigned char>(text[end]))
                                     : std::isdigit(static_cast<unsigned char>(text[end])))) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[end])));
        const std::uint32_t digit = c >= 'a' ? static_cast<std::uint32_t>(c - 'a' + 10)
                                             : static_cast<std::uint32_t>(c - '0');
        value = std::min<std::uint32_t>(value * (hex ? 16 : 10) + digit, 0x110000);
        ++end;
    }
    if (end == digits) {
        return std::nullopt;
    }
    if (end < text.size() && text[end] == ';') {
        ++end;
    }
    return NumericReference{value, end - at};
}

// Numeric character references beyond U+10FFFF written as U+FFFD, as the
// HTML rules read them. The parser's own reading of such a number wraps
// around: it would come out as a single stray byte, or a NUL that cuts the
// rest of the text off.
std::string withoutOverflowingReferences(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto reference = text[i] == '&' ? numericReferenceAt(text, i) : std::nullopt;
        if (reference && reference->value > 0x10FFFF) {
            out.append(kReplacementCharacter);
            i += reference->length;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

bool isHTMLSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

bool isASCIILetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// One piece of markup as the HTML tokenizer reads it: a start or end tag
// (its name and how many attributes it has), a comment or a declaration.
struct Markup {
    std::size_t end = 0;  // just after it
    std::string_view name{};
    bool closing = false;
    std::size_t attributes = 0;
};

// The markup that starts at `at` (a '<'); nothing when that '<' is text.
std::optional<Markup> markupAt(std::string_view text, std::size_t at) {
    const std::size_t size = text.size();
    if (text.substr(at, 4) == "<!--") {
        const std::size_t close = text.find("-->", at + 4);
        return Markup{close == std::string_view::npos ? size : close + 3};
    }
    if (at + 1 < size && (text[at + 1] == '!' || text[at + 1] == '?')) {
        const std::size_t close = text.find('>', at + 2);
        return Markup{close == std::string_view::npos ? size : close + 1};
    }
    Markup markup;
    std::size_t i = at + 1;
    if (i < size && text[i] == '/') {
        markup.closing = true;
        ++i;
    }
    if (i >= size || !isASCIILetter(text[i])) {
        return std::nullopt;
    }
    const std::size_t nameStart = i;
    while (i < size && !isHTMLSpace(text[i]) && text[i] != '/' && text[i] != '>') {
        ++i;
    }
    markup.name = text.substr(nameStart, i - nameStart);
    while (true) {
        while (i < size && (isHTMLSpace(text[i]) || text[i] == '/')) {
            ++i;
        }
        if (i >= size || text[i] == '>') {
            break;
        }
        ++markup.attributes;
        ++i;  // a name may start with '='
        while (i < size && !isHTMLSpace(text[i]) && text[i] != '/' && text[i] != '>' && text[i] != '=') {
            ++i;
        }
        while (i < size && isHTMLSpace(text[i])) {
            ++i;
        }
        if (i >= size || text[i] != '=') {
            continue;
        }
        ++i;
        while (i < size && isHTMLSpace(text[i])) {
            ++i;
        }
        if (i < size && (text[i] == '"' || text[i] == '\'')) {
            const std::size_t close = text.find(text[i], i + 1);
            i = close == std::string_view::npos ? size : close + 1;
        } else {
            while (i < size && !isHTMLSpace(text[i]) && text[i] != '>') {
                ++i;
            }
        }
    }
    markup.end = std::min(i + 1, size);
    return markup;
}

bool isDroppedWithContent(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_HEAD:
    case GUMBO_TAG_TITLE:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_FRAME:
    case GUMBO_TAG_FRAMESET:
    case GUMBO_TAG_OBJECT:
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_APPLET:
    case GUMBO_TAG_SVG:
    case GUMBO_TAG_MATH:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_IMAGE:
    case GUMBO_TAG_AUDIO:
    case GUMBO_TAG_VIDEO:
    case GUMBO_TAG_CANVAS:
    case GUMBO_TAG_INPUT:
    case GUMBO_TAG_SELECT:
    case GUMBO_TAG_TEXTAREA:
    case GUMBO_TAG_LINK:
    case GUMBO_TAG_META:
    case GUMBO_TAG_BASE:
        return true;
    default:
        return false;
    }
}

bool isBlock(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_P:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_SECTION:
    case GUMBO_TAG_ARTICLE:
    case GUMBO_TAG_HEADER:
    case GUMBO_TAG_FOOTER:
    case GUMBO_TAG_TABLE:
    case GUMBO_TAG_TR:
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_ADDRESS:
    case GUMBO_TAG_HR:
        return true;
    default:
        return false;
    }
}

// Elements that hold nothing: never open.
bool isVoid(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_AREA:
    case GUMBO_TAG_BASE:
    case GUMBO_TAG_BR:
    case GUMBO_TAG_COL:
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_IMAGE:
    case GUMBO_TAG_INPUT:
    case GUMBO_TAG_KEYGEN:
    case GUMBO_TAG_LINK:
    case GUMBO_TAG_META:
    case GUMBO_TAG_PARAM:
    case GUMBO_TAG_SOURCE:
    case GUMBO_TAG_TRACK:
    case GUMBO_TAG_WBR:
        return true;
    default:
        return false;
    }
}

// Elements that the next one of their kind closes (their end tag may be left out).
bool closesWithItsSibling(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_P:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_DT:
    case GUMBO_TAG_DD:
    case GUMBO_TAG_OPTION:
    case GUMBO_TAG_OPTGROUP:
    case GUMBO_TAG_TR:
    case GUMBO_TAG_TD:
    case GUMBO_TAG_TH:
    case GUMBO_TAG_THEAD:
    case GUMBO_TAG_TBODY:
    case GUMBO_TAG_TFOOT:
    case GUMBO_TAG_RB:
    case GUMBO_TAG_RT:
    case GUMBO_TAG_RP:
    case GUMBO_TAG_RTC:
        return true;
    default:
        return false;
    }
}

// The elements the parser keeps a list of, to open them again after a block.
bool isFormatting(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_A:
    case GUMBO_TAG_B:
    case GUMBO_TAG_BIG:
    case GUMBO_TAG_CODE:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_FONT:
    case GUMBO_TAG_I:
    case GUMBO_TAG_NOBR:
    case GUMBO_TAG_S:
    case GUMBO_TAG_SMALL:
    case GUMBO_TAG_STRIKE:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_TT:
    case GUMBO_TAG_U:
        return true;
    default:
        return false;
    }
}

// What the parser's work grows with, read from the tags alone: the most
// attributes one tag carries, the deepest nesting of open elements and the
// most formatting elements open at once. Start tags open an element (but for
// void ones and those a sibling closes) and an end tag closes one of its name
// that is open, so both depths are at least what the parser meets.
struct MarkupShape {
    std::size_t attributes = 0;
    std::size_t nesting = 0;
    std::size_t formatting = 0;
};

MarkupShape shapeOf(std::string_view text, const HTMLParserLibrary& parser) {
    MarkupShape shape;
    std::unordered_map<std::string, std::size_t> open;
    std::size_t nesting = 0;
    std::size_t formatting = 0;
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        const auto markup = markupAt(text, i);
        if (!markup) {
            ++i;
            continue;
        }
        i = markup->end;
        shape.attributes = std::max(shape.attributes, markup->attributes);
        if (markup->name.empty()) {
            continue;
        }
        std::string name(markup->name);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const GumboTag tag = parser.tagn_enum(name.data(), static_cast<unsigned int>(name.size()));
        if (isVoid(tag) || closesWithItsSibling(tag)) {
            continue;
        }
        const std::size_t counted = isFormatting(tag) ? 1 : 0;
        if (markup->closing) {
            auto it = open.find(name);
            if (it != open.end() && it->second > 0) {
                --it->second;
                --nesting;
                formatting -= counted;
            }
            continue;
        }
        ++open[name];
        shape.nesting = std::max(shape.nesting, ++nesting);
        shape.formatting = std::max(shape.formatting, formatting += counted);
    }
    return shape;
}

// A link target the screens may follow: a web, mail or phone link written
// with URL characters only.
std::optional<std::string> allowedLink(const char* href) {
    if (!href) {
        return std::nullopt;
    }
    std::string_view text(href);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\') {
            return std::nullopt;
        }
    }
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    std::string scheme(text.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "https" && scheme != "http" && scheme != "mailto" && scheme != "tel") {
        return std::nullopt;
    }
    return std::string(text);
}

// Elements dropped with their content whose content the tokenizer reads as
// text up to their own end tag.
bool hasTextContent(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_TEXTAREA:
    case GUMBO_TAG_TITLE:
        return true;
    default:
        return false;
    }
}

// The character reference at `at` (a '&') with its length: numeric ones and
// the common named ones; a length of 0 when there is none.
std::pair<std::string, std::size_t> referenceAt(std::string_view text, std::size_t at) {
    static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", "\xC2\xA0"},
    };
    for (const auto& [name, character] : kNamed) {
        if (text.substr(at, name.size()) == name) {
            return {std::string(character), name.size()};
        }
    }
    const auto reference = numericReferenceAt(text, at);
    if (!reference) {
        return {{}, 0};
    }
    const std::uint32_t value = reference->value;
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {std::string(kReplacementCharacter), reference->length};
    }
    std::string character;
    platform::Unicode::appendUTF8(character, value);
    return {character, reference->length};
}

// Where the element whose start tag ends at `from` ends: just after its end
// tag, or the end of the text.
std::size_t endOfElement(std::string_view text, std::size_t from, std::string_view name) {
    std::size_t i = from;
    while ((i = text.find("</", i)) != std::string_view::npos) {
        const auto markup = markupAt(text, i);
        if (markup && markup->closing && markup->name.size() == name.size() &&
            std::equal(name.begin(), name.end(), markup->name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return markup->end;
        }
        i += 2;
    }
    return text.size();
}

// The tag of the elements the plain text tells apart (line breaks, blocks,
// elements with text content), by name in any case; GUMBO_TAG_UNKNOWN for
// any other. Known without the parser's library: the plain text is what shows
// when it cannot be loaded.
GumboTag plainTextTag(std::string_view name) {
    static constexpr std::pair<std::string_view, GumboTag> kTags[] = {
        {"br", GUMBO_TAG_BR},
        {"p", GUMBO_TAG_P},
        {"div", GUMBO_TAG_DIV},
        {"ul", GUMBO_TAG_UL},
        {"ol", GUMBO_TAG_OL},
        {"li", GUMBO_TAG_LI},
        {"h1", GUMBO_TAG_H1},
        {"h2", GUMBO_TAG_H2},
        {"h3", GUMBO_TAG_H3},
        {"h4", GUMBO_TAG_H4},
        {"h5", GUMBO_TAG_H5},
        {"h6", GUMBO_TAG_H6},
        {"blockquote", GUMBO_TAG_BLOCKQUOTE},
        {"section", GUMBO_TAG_SECTION},
        {"article", GUMBO_TAG_ARTICLE},
        {"header", GUMBO_TAG_HEADER},
        {"footer", GUMBO_TAG_FOOTER},
        {"table", GUMBO_TAG_TABLE},
        {"tr", GUMBO_TAG_TR},
        {"pre", GUMBO_TAG_PRE},
        {"address", GUMBO_TAG_ADDRESS},
        {"hr", GUMBO_TAG_HR},
        {"script", GUMBO_TAG_SCRIPT},
        {"style", GUMBO_TAG_STYLE},
        {"iframe", GUMBO_TAG_IFRAME},
        {"noscript", GUMBO_TAG_NOSCRIPT},
        {"textarea", GUMBO_TAG_TEXTAREA},
        {"title", GUMBO_TAG_TITLE},
    };
    const auto sameName = [name](std::string_view known) {
        return known.size() == name.size() && std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const auto& [known, tag] : kTags) {
        if (sameName(known)) return tag;
    }
    return GUMBO_TAG_UNKNOWN;
}

// The text without its markup, read in one pass: what a document beyond the
// parser's bounds shows (and every document when the parser cannot be loaded). Tags and comments go, and so does the content of
// scripts, styles and the other elements never shown; blocks and line breaks
// start a new line; white space shows as one space; numeric and the common
// named character references are decoded.
std::string plainText(std::string_view html) {
    std::string out;
    bool space = false;
    bool line = false;
    auto put = [&](std::string_view piece) {
        if (!out.empty() && (line || space)) {
            out.push_back(line ? '\n' : ' ');
        }
        space = false;
        line = false;
        out.append(piece);
    };
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            if (const auto markup = markupAt(html, i)) {
                i = markup->end;
                const GumboTag tag = plainTextTag(markup->name);
                if (tag == GUMBO_TAG_BR || isBlock(tag)) {
                    line = true;
                }
                if (!markup->closing && hasTextContent(tag)) {
                    i = endOfElement(html, i, markup->name);
                }
                continue;
            }
        } else if (isHTMLSpace(c)) {
            space = true;
            ++i;
            continue;
        } else if (c == '&') {
            const auto [character, length] = referenceAt(html, i);
            if (length > 0) {
                put(character);
                i += length;
                continue;
            }
        }
        put(html.substr(i, 1));
        ++i;
    }
    return wellFormed(out);
}

// The parser's memory, drawn from a budget. What the parser does grows with
// what it allocates (elements and the clones it makes of them, attributes,
// text), so the budget bounds its work as well as its memory: past the
// budget the reading stops at once. Everything the parser was given goes
// with the budget, in one piece.
class ParserBudget {
public:
    ParserBudget() = default;
    ParserBudget(const ParserBudget&) = delete;
    ParserBudget& operator=(const ParserBudget&) = delete;
    ~ParserBudget() {
        while (chunks_) {
            Chunk* previous = chunks_->previous;
            std::free(chunks_);
            chunks_ = previous;
        }
    }

    // The document read, or nothing when reading it goes beyond the budget.
    GumboOutput* parse(const HTMLParserLibrary& parser, const std::string& input) {
        options_ = *parser.defaultOptions;
        options_.allocator = &ParserBudget::allocate;
        options_.deallocator = &ParserBudget::release;
        options_.userdata = this;
        // Parse errors are never read, and each one copies the stack of open elements.
        options_.max_errors = 0;
        // The parser is plain C, takes all its memory through these options
        // and keeps no state of its own between readings; allocate() and
        // newChunk() hold nothing that needs destroying. So leaving it from
        // the allocator skips no clean-up: its memory goes with the budget.
        if (setjmp(exceeded_) != 0) {
            return nullptr;
        }
        return parser.parse_with_options(&options_, input.data(), input.size());
    }

private:
    struct Chunk {
        Chunk* previous;
        std::max_align_t alignment;
    };
    static constexpr std::size_t kAlignment = alignof(std::max_align_t);
    static constexpr std::size_t kChunkBytes = 64 * 1024;

    static void* allocate(void* userdata, std::size_t size) {
        auto* budget = static_cast<ParserBudget*>(userdata);
        budget->allocations_ += 1;
        budget->bytes_ += std::min(size, HTMLText::kMaximumParserBytes + 1);
        if (budget->allocations_ > HTMLText::kMaximumParserAllocations ||
            budget->bytes_ > HTMLText::kMaximumParserBytes) {
            std::longjmp(budget->exceeded_, 1);
        }
        const std::size_t rounded = (std::max<std::size_t>(size, 1) + kAlignment - 1) / kAlignment * kAlignment;
        if (rounded > kChunkBytes / 4) {
            // A large block gets a chunk of its own; the current chunk's room stays.
            Chunk* own = budget->newChunk(rounded);
            return reinterpret_cast<char*>(own) + offsetof(Chunk, alignment);
        }
        if (rounded > budget->room_) {
            budget->next_ = reinterpret_cast<char*>(budget->newChunk(kChunkBytes)) + offsetof(Chunk, alignment);
            budget->room_ = kChunkBytes;
        }
        void* block = budget->next_;
        budget->next_ += rounded;
        budget->room_ -= rounded;
        return block;
    }
    // Blocks go back all at once, with the budget.
    static void release(void*, void*) {}

    Chunk* newChunk(std::size_t bytes) {
        auto* chunk = static_cast<Chunk*>(std::malloc(offsetof(Chunk, alignment) + bytes));
        if (!chunk) {
            std::longjmp(exceeded_, 1);
        }
        chunk->previous = chunks_;
        chunks_ = chunk;
        return chunk;
    }

    GumboOptions options_{};
    std::jmp_buf exceeded_{};
    Chunk* chunks_ = nullptr;
    char* next_ = nullptr;
    std::size_t room_ = 0;
    std::size_t allocations_ = 0;
    std::size_t bytes_ = 0;
};

class SubsetRenderer {
public:
    SubsetRenderer(const HTMLParserLibrary& parser, const platform::TextAttributes& base)
        : parser_(parser), base_(base) {}

    platform::AttributedString run(const GumboNode* root) {
        struct Frame {
            const GumboNode* node;
            unsigned next;
            State saved;
        };
        std::vector<Frame> stack;
        if (!enter(root)) {
            return std::move(out_);
        }
        stack.push_back({root, 0, state_});
        while (!stack.empty()) {
            Frame& top = stack.back();
            const GumboVector* children = childrenOf(top.node);
            if (children && top.next < children->length) {
                const auto* child = static_cast<const GumboNode*>(children->data[top.next++]);
                if (child->type == GUMBO_NODE_ELEMENT) {
                    const State saved = state_;
                    if (enter(child)) {
                        stack.push_back({child, 0, saved});
                    } else {
                        state_ = saved;
                    }
                } else if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE ||
                           child->type == GUMBO_NODE_CDATA) {
                    appendText(wellFormed(child->v.text.text));
                }
                continue;
            }
            leave(top.node);
            state_ = top.saved;
            stack.pop_back();
        }
        // No trailing breaks or spaces.
        std::string text = out_.string();
        std::size_t end = text.size();
        while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == ' ')) {
            --end;
        }
        if (end == text.size()) {
            return std::move(out_);
        }
        platform::AttributedString trimmed;
        for (const auto& run : out_.runs()) {
            if (run.range.location >= end) {
                break;
            }
            const auto length = std::min(run.range.location + run.range.length, end) - run.range.location;
            trimmed.append(text.substr(run.range.location, length), run.attributes);
        }
        return trimmed;
    }

private:
    struct List {
        bool ordered = false;
        int counter = 0;
    };
    struct State {
        bool bold = false;
        bool italic = false;
        std::optional<std::string> link;
    };

    static const GumboVector* childrenOf(const GumboNode* node) {
        if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
            return &node->v.element.children;
        }
        if (node->type == GUMBO_NODE_DOCUMENT) {
            return &node->v.document.children;
        }
        return nullptr;
    }

    // Sets up the element's style; false when its content is not shown.
    bool enter(const GumboNode* node) {
        if (node->type != GUMBO_NODE_ELEMENT) {
            return node->type == GUMBO_NODE_DOCUMENT;
        }
        const GumboTag tag = node->v.element.tag;
        if (node->v.element.tag_namespace != GUMBO_NAMESPACE_HTML || isDroppedWithContent(tag)) {
            return false;
        }
        if (isBlock(tag)) {
            lineBreak();
        }
        switch (tag) {
        case GUMBO_TAG_B:
        case GUMBO_TAG_STRONG:
            state_.bold = true;
            break;
        case GUMBO_TAG_I:
        case GUMBO_TAG_EM:
            state_.italic = true;
            break;
        case GUMBO_TAG_BR:
            pendingSpace_ = false;
            append("\n");
            break;
        case GUMBO_TAG_A: {
            const GumboAttribute* href = parser_.get_attribute(&node->v.element.attributes, "href");
            state_.link = allowedLink(href ? href->value : nullptr);
            break;
        }
        case GUMBO_TAG_UL:
        case GUMBO_TAG_OL:
            lists_.push_back({tag == GUMBO_TAG_OL, 0});
            break;
        case GUMBO_TAG_LI:
            if (!lists_.empty()) {
                List& list = lists_.back();
                ++list.counter;
                append(list.ordered ? std::to_string(list.counter) + ". " : std::string("\xE2\x80\xA2 "));
            } else {
                append("\xE2\x80\xA2 ");
            }
            break;
        default:
            break;
        }
        return true;
    }

    void leave(const GumboNode* node) {
        if (node->type != GUMBO_NODE_ELEMENT) {
            return;
        }
        const GumboTag tag = node->v.element.tag;
        if ((tag == GUMBO_TAG_UL || tag == GUMBO_TAG_OL) && !lists_.empty()) {
            lists_.pop_back();
        }
        if (isBlock(tag)) {
            lineBreak();
        }
    }

    platform::TextAttributes attributes() const {
        platform::TextAttributes attributes = base_;
        if (state_.bold || state_.italic) {
            platform::Font font = attributes.font.value_or(platform::Font::systemFont(12));
            if (state_.bold) {
                font.weight = platform::FontWeight::bold;
            }
            if (state_.italic) {
                font.italic = true;
            }
            attributes.font = font;
        }
        if (state_.link) {
            attributes.link = state_.link;
            attributes.underline = true;
        }
        if (!lists_.empty()) {
            platform::ParagraphStyle paragraph = attributes.paragraph.value_or(platform::ParagraphStyle{});
            paragraph.headIndent = 16.0 * static_cast<double>(lists_.size());
            paragraph.firstLineHeadIndent = 16.0 * static_cast<double>(lists_.size() - 1);
            attributes.paragraph = paragraph;
        }
        return attributes;
    }

    bool endsWith(char c) const { return !out_.empty() && out_.string().back() == c; }

    void append(const std::string& text) {
        if (!text.empty()) {
            out_.append(text, attributes());
        }
    }

    // Starts a new line unless one has just started.
    void lineBreak() {
        pendingSpace_ = false;
        if (!out_.empty() && !endsWith('\n')) {
            append("\n");
        }
    }

    // Text with each run of white space shown as one space, none at the start
    // or the end of a line.
    void appendText(const std::string& raw) {
        std::string text;
        for (const char* p = raw.c_str(); *p; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
                if (!pendingSpace_) {
                    pendingSpaceAttributes_ = attributes();
                }
                pendingSpace_ = true;
                continue;
            }
            if (c < 0x20 || c == 0x7F) {
                continue;  // other control characters are never shown
            }
            if (pendingSpace_) {
                const bool lineStart = text.empty() && (out_.empty() || endsWith('\n') || endsWith(' '));
                if (text.empty() && !lineStart) {
                    // The space belongs to the text before it (" <b>now</b>" keeps it plain).
                    out_.append(" ", pendingSpaceAttributes_);
                } else if (!lineStart) {
                    text.push_back(' ');
                }
                pendingSpace_ = false;
            }
            text.push_back(static_cast<char>(c));
        }
        append(text);
    }

    const HTMLParserLibrary& parser_;
    platform::TextAttributes base_;
    platform::AttributedString out_;
    State state_;
    std::vector<List> lists_;
    bool pendingSpace_ = false;
    platform::TextAttributes pendingSpaceAttributes_;
};

} // namespace

std::optional<platform::AttributedString> HTMLText::render(const std::string& html,
                                                           const platform::TextAttributes& base) {
    return render(html, base, HTMLParserLibrary::get());
}

std::optional<platform::AttributedString> HTMLText::render(const std::string& html,
                                                           const platform::TextAttributes& base,
                                                           const HTMLParserLibrary* parser) {
    if (html.size() > kMaximumInputBytes ||
        static_cast<std::size_t>(std::count(html.begin(), html.end(), '<')) > kMaximumTags) {
        return std::nullopt;
    }
    const std::string input = withoutOverflowingReferences(wellFormed(html));
    if (!parser) {
        return platform::AttributedString(plainText(input), base);
    }
    const MarkupShape shape = shapeOf(input, *parser);
    if (shape.attributes > kMaximumAttributesPerTag || shape.nesting > kMaximumNesting ||
        shape.formatting > kMaximumOpenFormattingElements) {
        return platform::AttributedString(plainText(input), base);
    }
    ParserBudget budget;
    const GumboOutput* output = budget.parse(*parser, input);
    if (!output) {
        return platform::AttributedString(plainText(input), base);
    }
    SubsetRenderer renderer(*parser, base);
    return renderer.run(output->document);
}

std::string HTMLText::escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

} // namespace veltro
