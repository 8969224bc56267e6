#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define VELTRO_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define VELTRO_LEAK_CHECK 1
#endif
#endif

#include "CorvanaApp/Carrier/Presentation/Utils/HTMLParserLibrary.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/HTMLText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "Platform/Text/Unicode.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "tests/CorvanaApp/support/HostileHTML.hpp"

namespace veltro {
namespace html_text_tests {

using platform::AttributedString;
using platform::FontWeight;

platform::TextAttributes base() {
    platform::TextAttributes attributes;
    attributes.font = platform::Font::systemFont(14);
    return attributes;
}

AttributedString render(const std::string& html) {
    auto rendered = HTMLText::render(html, base());
    EXPECT_TRUE(rendered) << html;
    return rendered.value_or(AttributedString());
}

// The text of the runs that carry the given property.
std::string textWhere(const AttributedString& text, bool (*has)(const platform::TextAttributes&)) {
    std::string out;
    for (const auto& run : text.runs()) {
        if (has(run.attributes)) out += text.string().substr(run.range.location, run.range.length);
    }
    return out;
}
bool isBold(const platform::TextAttributes& a) { return a.font && a.font->weight == FontWeight::bold; }
bool isItalic(const platform::TextAttributes& a) { return a.font && a.font->italic; }
bool isLink(const platform::TextAttributes& a) { return a.link.has_value(); }

// Whatever the markup holds, the result is plain attributed text: valid
// UTF-8, no markup left in it, nothing loaded, and only links of the allowed
// kinds.
TEST(HTMLText, HostileAndBrokenMarkupEndsAsPlainText) {
    struct Case {
        std::string html;
        std::string text;
    };
    const std::vector<Case> cases{
        {"<script>alert('x')</script>Hello", "Hello"},
        {"Hi<SCRIPT type=\"text/javascript\">document.cookie</SCRIPT> there", "Hi there"},
        {"<style>p{color:red}</style><p>Styled</p>", "Styled"},
        {"<p onclick=\"steal()\" onmouseover='x()'>Tap me</p>", "Tap me"},
        {"<img src=\"https://tracker.example/pixel.png\" onerror=\"x()\">Pic", "Pic"},
        {"<iframe src=\"https://evil.example\">inner</iframe>After", "After"},
        {"<svg><script>x()</script><text>svg text</text></svg>Done", "Done"},
        {"<b>bold <i>both</b> italic</i> plain", "bold both italic plain"},
        {"<p>unclosed <b>bold", "unclosed bold"},
        {"<ul><li>one<li>two</ul>", "\xE2\x80\xA2 one\n\xE2\x80\xA2 two"},
        {"<ol><li>first</li><li>second</li></ol>", "1. first\n2. second"},
        {"a&amp;b &lt;script&gt; &copy; &#x41;&#66; &bogus;", "a&b <script> \xC2\xA9 AB &bogus;"},
        {"bad \xFF\xFE bytes \xC3", "bad \xEF\xBF\xBD\xEF\xBF\xBD bytes \xEF\xBF\xBD"},
        {"<p>one</p><p>two</p>", "one\ntwo"},
        {"line<br>break<br/><br>twice", "line\nbreak\n\ntwice"},
        {"  lots   of\n\t space  ", "lots of space"},
        {"<!-- a comment -->visible<!-- unclosed", "visible"},
        {"<a href=\"javascript:alert(1)\">js</a>", "js"},
        {"</p></b></i>stray closers", "stray closers"},
        {"<object data=\"x.swf\">obj</object><embed src=\"y\">tail", "tail"},
        {"<textarea><b>not markup</b></textarea>kept", "kept"},
        {"<title>T</title><meta http-equiv=\"refresh\" content=\"0;url=https://x.example\">body", "body"},
        {"\x01\x02" "control\x7f", "control"},
        // Numeric references beyond Unicode, some of which the parser's own
        // arithmetic wraps around to a stray byte or a NUL.
        {"a&#x800000C3;b &#2147483843; c&#x80000000;d &#99999999999;", "a\xEF\xBF\xBD" "b \xEF\xBF\xBD c\xEF\xBF\xBD" "d \xEF\xBF\xBD"},
        {"", ""},
    };
    for (const auto& c : cases) {
        auto text = render(c.html);
        EXPECT_EQ(text.string(), c.text) << c.html;
        EXPECT_TRUE(platform::Unicode::isValidUTF8(text.string())) << c.html;
        for (const auto& link : text.links()) {
            EXPECT_TRUE(link.rfind("https:", 0) == 0 || link.rfind("http:", 0) == 0 || link.rfind("mailto:", 0) == 0 ||
                        link.rfind("tel:", 0) == 0)
                << c.html << " -> " << link;
        }
    }
}

TEST(HTMLText, DeepNestingAndOversizedInputNeverStopTheProgram) {
    std::string deep;
    for (int i = 0; i < 1300; ++i) deep += "<b><i><span>";
    deep += "core";
    EXPECT_EQ(render(deep).string(), "core");
    std::string lists;
    for (int i = 0; i < 1000; ++i) lists += "<ul><li>";
    EXPECT_TRUE(HTMLText::render(lists + "x", base()));
    EXPECT_FALSE(HTMLText::render(std::string(HTMLText::kMaximumInputBytes + 1, 'a'), base()));
    EXPECT_FALSE(HTMLText::render(std::string(HTMLText::kMaximumTags + 1, '<'), base()));
}

// More formatting elements open at once than the bound, though nested far
// less deep than the nesting bound, make the document plain text; at the
// bound it is still read.
TEST(HTMLText, TooManyOpenFormattingElementsAloneMakeTheDocumentPlain) {
    const auto openBold = [](std::size_t count) {
        std::string html;
        for (std::size_t i = 0; i < count; ++i) html += "<b>";
        return html + "Your bill is ready";
    };
    ASSERT_LT(200u, HTMLText::kMaximumNesting);
    auto beyond = render(openBold(200));
    EXPECT_EQ(beyond.string(), "Your bill is ready");
    EXPECT_TRUE(textWhere(beyond, isBold).empty());
    auto within = render(openBold(HTMLText::kMaximumOpenFormattingElements));
    EXPECT_EQ(textWhere(within, isBold), "Your bill is ready");
}

// A document that makes the parser's work explode stays within its bounds
// and shows its plain text: no markup is read, no bold runs.
TEST(HTMLText, PathologicalDocumentsWithinTheInputLimitsShowTheirPlainText) {
    struct Case {
        const char* what;
        std::string html;
        std::string text;
    };
    // Distinct formatting elements closed off by their block: the parser
    // clones all of them again for every paragraph after it.
    const std::string reopened = testing::reopenedFormatting(300, 500, "<p>x &amp; y</p>");
    std::string paragraphs;
    for (int i = 0; i < 500; ++i) paragraphs += i == 0 ? "x & y" : "\nx & y";
    // As many as the bounds on open elements let through, reopened for
    // thousands of paragraphs: the parser's allocation budget stops it.
    const std::string withinTheTags = testing::reopenedFormatting(60, 3000, "<p>x");
    std::string lines = "x";
    for (int i = 1; i < 3000; ++i) lines += "\nx";
    // One tag with thousands of attributes, each checked against all before it.
    std::string attributes = "<b>Bold</b> <p";
    for (int i = 0; i < 10000; ++i) attributes += " a" + std::to_string(i);
    attributes += ">plain";
    // Thousands of distinct formatting elements open at once, each checked
    // against all before it, and thousands of elements nested, walked for
    // every tag: little memory, but work that grows with the square.
    std::string formatting = "<p>";
    for (int i = 0; i < 4000; ++i) formatting += "<b id=\"" + std::to_string(i) + "\">";
    formatting += "core";
    std::string nested;
    for (int i = 0; i < 2048; ++i) nested += "<span>";
    for (int i = 0; i < 2047; ++i) nested += "<li>x";
    std::string items = "x";
    for (int i = 1; i < 2047; ++i) items += "\nx";
    const std::vector<Case> cases{
        {"formatting elements reopened for every paragraph", reopened, paragraphs},
        {"formatting elements within the bounds reopened for every paragraph", withinTheTags, lines},
        {"a tag with thousands of attributes", attributes, "Bold\nplain"},
        {"thousands of formatting elements open at once", formatting, "core"},
        {"thousands of elements nested", nested, items},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LE(c.html.size(), HTMLText::kMaximumInputBytes);
        ASSERT_LE(static_cast<std::size_t>(std::count(c.html.begin(), c.html.end(), '<')), HTMLText::kMaximumTags);
        auto text = render(c.html);
        EXPECT_TRUE(text.string() == c.text) << "a text of " << text.string().size() << " bytes";
        EXPECT_TRUE(textWhere(text, isBold).empty());
        EXPECT_EQ(text.runs().size(), 1u);
    }
}

// The plain text of a document beyond the parser's bounds, and of every
// document while the parser's library cannot be loaded: markup, comments and
// the content of elements never shown are gone, references are decoded,
// blocks start lines; the text is valid UTF-8.
// A tag with one attribute too many: put in front of a document, it makes
// the document's plain text what shows.
std::string tooManyAttributes() {
    std::string tag = "<i";
    for (std::size_t i = 0; i <= HTMLText::kMaximumAttributesPerTag; ++i) tag += " a" + std::to_string(i);
    return tag + ">";
}

TEST(HTMLText, ThePlainTextOfADocumentBeyondTheBoundsCarriesNoMarkup) {
    struct Case {
        std::string html;
        std::string text;
    };
    const std::vector<Case> cases{
        {"<script>alert('<b>x</b>')</script>Hello<STYLE>p{}</STYLE>", "Hello"},
        {"<p>one</p><p>two</p>line<br>break", "one\ntwo\nline\nbreak"},
        {"<!-- a <b>comment</b> -->visible<!-- unclosed", "visible"},
        {"<a title=\"a > b\" href=\"https://x.example\">link</a> <textarea><b>t</b></textarea>kept", "link kept"},
        {"a &amp; b &lt;c&gt; &#x41;&#66; &bogus; &#x800000C3; &#0;", "a & b <c> AB &bogus; \xEF\xBF\xBD \xEF\xBF\xBD"},
        {"  lots   of\n\t space  ", "lots of space"},
        {"bad \xFF bytes 1 < 2", "bad \xEF\xBF\xBD bytes 1 < 2"},
        {"unclosed <script>x()", "unclosed"},
    };
    for (const auto& c : cases) {
        auto text = render(tooManyAttributes() + c.html);
        EXPECT_EQ(text.string(), c.text) << c.html;
        EXPECT_TRUE(platform::Unicode::isValidUTF8(text.string())) << c.html;
        EXPECT_EQ(textWhere(text, isItalic), "") << c.html;
        EXPECT_TRUE(text.links().empty()) << c.html;
        const auto unparsed = HTMLText::render("<i>" + c.html + "</i>", base(), nullptr);
        ASSERT_TRUE(unparsed) << c.html;
        EXPECT_EQ(unparsed->string(), c.text) << c.html;
        EXPECT_EQ(textWhere(*unparsed, isItalic), "") << c.html;
        EXPECT_TRUE(unparsed->links().empty()) << c.html;
    }
}

// The parser's library is loaded by its file name with every part HTMLText
// uses; a file that is not there, or a library without them, gives no parser
// and says why.
TEST(HTMLParserLibrary, ALibraryThatCannotServeSaysWhy) {
    const struct {
        const char* file;
        const char* failure;  // a part of the failure; nullptr: loaded
    } cases[] = {
        {HTMLParserLibrary::kFileName, nullptr},
        {"libgumbo-absent.so.1", "libgumbo-absent.so.1"},
        {"libm.so.6", "libm.so.6 has no gumbo_parse_with_options"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string why;
        const auto loaded = HTMLParserLibrary::load(c.file, why);
        EXPECT_EQ(loaded.has_value(), c.failure == nullptr);
        if (c.failure) {
            EXPECT_NE(why.find(c.failure), std::string::npos) << why;
        } else {
            EXPECT_EQ(why, "");
        }
    }
    ASSERT_NE(HTMLParserLibrary::get(), nullptr) << HTMLParserLibrary::failure();
    EXPECT_EQ(HTMLParserLibrary::failure(), "");
}

// Whatever bytes and references come in, both roads (the parser's and the
// plain text of a document beyond its bounds) give valid UTF-8: the whole
// text, every run and every link.
TEST(HTMLText, EveryRenderingIsValidUTF8) {
    const std::vector<std::string> hostile{
        // References beyond Unicode, some of which wrap around in the parser's arithmetic.
        "a&#x800000C3;b", "&#x110000;", "&#1114112;", "&#x80000000;", "&#4294967296;", "&#99999999999;",
        "&#xFFFFFFFFFFFFFFFFC3;", "&#x800000C3", "x&#x800000E2;&#x80000082;&#x800000AC;y",
        // Lone surrogates, written as references or as bytes.
        "&#xD800;", "&#xDFFF;", "&#55296;x", "&#xD83D;&#xDE00;", "\xED\xA0\x80", "\xED\xBF\xBF tail",
        // Bytes that are no UTF-8: stray, overlong, beyond Unicode.
        "\xFF\xFE", "\x80 lead", "\xC0\x80", "\xE0\x80\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80",
        // Sequences cut short, at the end, before markup and inside a tag.
        "end \xE2\x82", "\xF0\x9F\x98", "\xC3<b>bold</b>", "<b>\xE2\x82</b>x", "<p title=\"\xF0\x9F\">t</p>",
        // References of control and other odd characters.
        "&#0;", "&#x80;&#x9F;", "&#xFFFE;&#xFFFF;", "&#x1F600;", "&#x10FFFF;",
        // Bad bytes and references where markup keeps them: links, lists, comments, scripts.
        "<a href=\"https://x.example/\xFF&#xD800;\">link \xFF</a>", "<ul><li>\xE2\x82<li>&#x800000C3;</ul>",
        "<!-- \xFF -->\xC3", "<script>\xFF</script>\xED\xA0\x80", "<b>&#xD800;<i>&#x110000;</b></i>",
    };
    for (const auto& html : hostile) {
        for (const bool plain : {false, true}) {
            const std::string input = plain ? tooManyAttributes() + html : html;
            SCOPED_TRACE((plain ? "plain text of: " : "markup: ") + html);
            const auto text = render(input);
            const std::string& all = text.string();
            EXPECT_TRUE(platform::Unicode::isValidUTF8(all));
            for (const auto& run : text.runs()) {
                EXPECT_TRUE(platform::Unicode::isValidUTF8(all.substr(run.range.location, run.range.length)));
            }
            for (const auto& link : text.links()) EXPECT_TRUE(platform::Unicode::isValidUTF8(link)) << link;
        }
    }
}

// A reading stopped by the parser's budget leaves nothing behind: no memory
// (the leak check finds none), and the next documents read as they did before.
TEST(HTMLText, AReadingStoppedByTheBudgetLeavesNothingBehind) {
    const std::string ordinary = "<p>Pay <b>now</b> or <i>later</i>: <a href=\"https://x.example\">pay</a></p><ul><li>one</ul>";
    const auto before = render(ordinary);
    // Within the bounds on the tags; beyond the allocation budget.
    const std::string pathological = testing::reopenedFormatting(60, 3000, "<p>x");
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const auto stopped = render(pathological);
        EXPECT_EQ(stopped.runs().size(), 1u) << "the budget stopped the reading";
        const auto after = render(ordinary);
        EXPECT_EQ(after.string(), before.string());
        EXPECT_EQ(after.runs().size(), before.runs().size());
        EXPECT_EQ(after.links(), before.links());
        EXPECT_EQ(textWhere(after, isBold), "now");
    }
#if VELTRO_LEAK_CHECK
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "memory of a stopped reading was left";
#endif
}

TEST(HTMLText, SubsetCarriesBoldItalicAndSafeLinks) {
    auto text = render("Pay <b>now</b> or <i>later</i>: <a href=\"https://www.veltro.example/pay\" "
                       "onclick=\"x()\">pay page</a>, <a href=\"tel:5551234567\">call</a>, <a href=\"/relative\">rel</a>");
    EXPECT_EQ(text.string(), "Pay now or later: pay page, call, rel");
    EXPECT_EQ(textWhere(text, isBold), "now");
    EXPECT_EQ(textWhere(text, isItalic), "later");
    EXPECT_EQ(textWhere(text, isLink), "pay pagecall");
    EXPECT_EQ(text.links(), (std::vector<std::string>{"https://www.veltro.example/pay", "tel:5551234567"}));
    // Every run keeps the base size.
    for (const auto& run : text.runs()) EXPECT_EQ(run.attributes.font->pointSize, 14.0);
}

TEST(StyledText, NamedStylesColoursAndParagraphs) {
    using ornamentable::FontStyle;
    EXPECT_TRUE(StyledText::getAttributedText("", FontStyle::Body1).empty());
    auto plain = StyledText::getAttributedText("Due today", FontStyle::H3);
    ASSERT_EQ(plain.runs().size(), 1u);
    EXPECT_EQ(plain.runs()[0].attributes.font, veltroui::FontStyles::GetFont(FontStyle::H3));
    EXPECT_FALSE(plain.runs()[0].attributes.foregroundColor);
    auto coloured = StyledText::getAttributedText("Due", FontStyle::Body1, platform::Color::systemRed(),
                                                  FontWeight::bold);
    EXPECT_EQ(coloured.runs()[0].attributes.foregroundColor, platform::Color::systemRed());
    EXPECT_EQ(coloured.runs()[0].attributes.font->weight, FontWeight::bold);

    auto paragraph = StyledText::paragraphStyle("Terms apply.", FontStyle::Legal);
    ASSERT_TRUE(paragraph.runs()[0].attributes.paragraph);
    // Flush left and unbroken: justified lines opened wide gaps and broke words.
    EXPECT_EQ(paragraph.runs()[0].attributes.paragraph->alignment, platform::TextAlignment::natural);
    EXPECT_EQ(paragraph.runs()[0].attributes.paragraph->hyphenationFactor, 0.0);
    EXPECT_FALSE(paragraph.runs()[0].attributes.foregroundColor);
}

TEST(StyledText, HTMLInNamedStylesAndChat) {
    using ornamentable::FontStyle;
    auto html = StyledText::getHTMLAttributedString("Save 20% <b>today</b>", FontStyle::Body1);
    EXPECT_EQ(html.string(), "Save 20% today");
    EXPECT_EQ(html.runs().front().attributes.font, veltroui::FontStyles::GetFont(FontStyle::Body1, false,
                                                                                 FontWeight::light));
    EXPECT_EQ(textWhere(html, isBold), "today");
    EXPECT_TRUE(StyledText::getHTMLAttributedString(std::string(HTMLText::kMaximumInputBytes + 1, 'a'),
                                                    FontStyle::Body1)
                    .empty());
    EXPECT_FALSE(StyledText::html2AttributedString(std::string(HTMLText::kMaximumInputBytes + 1, 'a')));

    auto chat = StyledText::getAttributedTextForChat("Hello\nthere <b>friend</b> <a href=\"https://x.example\">link</a>");
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->string(), "Hello\nthere friend link");
    EXPECT_EQ(chat->runs().front().attributes.font->pointSize, 15.0);
    EXPECT_EQ(textWhere(*chat, isBold), "friend");

    // What the user typed is shown as typed: never read as markup.
    auto typed = StyledText::getAttributedTextForChatTypedByUser("<b>hi</b> & <script>x()</script>\nbye");
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->string(), "<b>hi</b> & <script>x()</script>\nbye");
    EXPECT_EQ(textWhere(*typed, isBold), "");
    EXPECT_TRUE(typed->links().empty());
}

} // namespace html_text_tests
} // namespace veltro
