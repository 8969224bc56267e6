#include "CorvanaApp/Carrier/Presentation/Utils/HTMLText.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include <gumbo.h>

#include "Platform/Text/Unicode.hpp"

namespace veltro {

namespace {

// Valid UTF-8 with every ill-formed sequence replaced by U+FFFD, and without
// the control characters that are never shown (tab and line breaks stay).
std::string wellFormed(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (const auto& point : platform::Unicode::decode(text)) {
        if (!point.valid) {
            out.append("\xEF\xBF\xBD");
            continue;
        }
        const char32_t c = point.value;
        const bool hiddenControl = (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F;
        if (!hiddenControl) {
            out.append(text, point.offset, point.length);
        }
    }
    return out;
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

class SubsetRenderer {
public:
    explicit SubsetRenderer(const platform::TextAttributes& base) : base_(base) {}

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
                    appendText(child->v.text.text);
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
            const GumboAttribute* href = gumbo_get_attribute(&node->v.element.attributes, "href");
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
    void appendText(const char* raw) {
        std::string text;
        for (const char* p = raw; *p; ++p) {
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
    if (html.size() > kMaximumInputBytes ||
        static_cast<std::size_t>(std::count(html.begin(), html.end(), '<')) > kMaximumTags) {
        return std::nullopt;
    }
    const std::string input = wellFormed(html);
    GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, input.data(), input.size());
    if (!output) {
        return std::nullopt;
    }
    SubsetRenderer renderer(base);
    auto rendered = renderer.run(output->document);
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return rendered;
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
