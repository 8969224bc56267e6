/*
 * Builds attributed texts from plain text and from HTML. The plain builders set a font, and a
 * colour or paragraph style, on the whole text; the HTML ones pass their font to HTMLText::render
 * as base attributes. Rendering can also run on a reading queue that hands its result to the main
 * queue; which queue that is forms the one piece of shared state, kept behind a mutex. Separately,
 * isolatingDirectionControls pairs up bidirectional controls line by line so that none acts beyond
 * its own line.
 */
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/HTMLText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/VeltroConstants.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Text/Unicode.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

namespace veltro {

namespace {

// The embeddings and overrides (U+202A-U+202E, the pop at U+202C) and the
// isolates (U+2066-U+2068, their pop at U+2069).
constexpr char32_t kLeftToRightEmbedding = 0x202A;
constexpr char32_t kPopDirectionalFormatting = 0x202C;
constexpr char32_t kRightToLeftOverride = 0x202E;
constexpr char32_t kLeftToRightIsolate = 0x2066;
constexpr char32_t kFirstStrongIsolate = 0x2068;
constexpr char32_t kPopDirectionalIsolate = 0x2069;

bool isDirectionControl(char32_t c) {
    return (c >= kLeftToRightEmbedding && c <= kRightToLeftOverride) ||
           (c >= kLeftToRightIsolate && c <= kPopDirectionalIsolate);
}

// Where the bidirectional algorithm, or the text view, starts a new line.
bool endsLine(char32_t c) {
    // Both halves of CR LF count, which leaves an empty line between them with nothing to pair.
    return c == U'\n' || c == U'\r' || c == 0x0B || c == 0x0C || (c >= 0x1C && c <= 0x1E) || c == 0x85 ||
           c == 0x2028 || c == 0x2029;
}

std::string utf8(char32_t c) {
    std::string out;
    platform::Unicode::appendUTF8(out, c);
    return out;
}

std::string lineFeedsAsBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // HTML treats a line feed as plain white space, so a typed line break would be lost
        // without "<br>".
        if (c == '\n') {
            out += "<br>";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// The chat's font at CHAT_TEXT_SIZE as attributes rather than a styled span,
// for the same reason as getHTMLAttributedString's.
platform::TextAttributes chatAttributes() {
    platform::TextAttributes attributes;
    attributes.font = platform::Font::systemFont(VeltroConstants::CHAT_TEXT_SIZE);
    return attributes;
}

std::mutex& readingQueueMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<platform::DispatchQueue>& readingQueue() {
    // Built on first use. It is handed out by reference, so the mutex above must be held for as
    // long as the reference is read or set.
    static std::shared_ptr<platform::DispatchQueue> queue;
    return queue;
}

} // namespace

platform::AttributedString StyledText::getAttributedText(const std::string& text, ornamentable::FontStyle fontStyle,
                                                         std::optional<platform::Color> textColor,
                                                         std::optional<platform::FontWeight> weight,
                                                         bool useAspectratio) {
    platform::TextAttributes attributes;
    attributes.font = veltroui::FontStyles::GetFont(fontStyle, useAspectratio, weight);
    attributes.foregroundColor = textColor;
    // The qualifier is needed: inside the class the bare name finds this method and hides the
    // namespace's function.
    return veltro::getAttributedText(text, attributes);
}

platform::AttributedString StyledText::paragraphStyle(const std::string& text, ornamentable::FontStyle withFont,
                                                      bool useAspectRatio, std::optional<platform::FontWeight> weight) {
    platform::TextAttributes attributes;
    attributes.font = veltroui::FontStyles::GetFont(withFont, useAspectRatio, weight);
    attributes.paragraph = Utils::getHypenatedParagraphStyle();
    return veltro::getAttributedText(text, attributes);
}

platform::AttributedString StyledText::getHTMLAttributedString(const std::string& html, ornamentable::FontStyle style,
                                                               platform::FontWeight weight, bool useAspectRatio) {
    // The style's font goes to the reader as the text's own attributes, not in
    // GetWebFont's span wrapper: HTMLText ignores style attributes (outside
    // markup never sets fonts), so a wrapper's font would be lost. A
    // percent sign or markup in the text still reaches the reader unchanged.
    platform::TextAttributes attributes;
    attributes.font = veltroui::FontStyles::GetFont(style, useAspectRatio, weight);
    // Failure and an empty result look the same to the caller; html2AttributedString keeps them
    // apart.
    return HTMLText::render(html, attributes).value_or(platform::AttributedString());
}

void StyledText::renderHTMLAttributedString(const std::string& html, ornamentable::FontStyle style,
                                            platform::FontWeight weight, bool useAspectRatio,
                                            std::function<void(platform::AttributedString)> done) {
    platform::TextAttributes attributes;
    attributes.font = veltroui::FontStyles::GetFont(style, useAspectRatio, weight);
    // The font is looked up before the hop, so the queued block works on its own copies of the
    // text, attributes and callback. `done` later runs on the main queue, and nothing here cancels
    // it, so what it captures must still be valid then.
    htmlReadingQueue()->async([html, attributes, done = std::move(done)] {
        auto rendered = HTMLText::render(html, attributes).value_or(platform::AttributedString());
        platform::DispatchQueue::main()->async([done, rendered = std::move(rendered)] {
            if (done) done(rendered);
        });
    });
}

std::shared_ptr<platform::DispatchQueue> StyledText::htmlReadingQueue() {
    std::lock_guard<std::mutex> lock(readingQueueMutex());
    // The copy made under the lock keeps a queue alive for this caller even when another is set
    // meanwhile. A null queue means the global one.
    if (auto queue = readingQueue()) return queue;
    return platform::DispatchQueue::global(platform::QualityOfService::userInitiated);
}

void StyledText::setHTMLReadingQueue(std::shared_ptr<platform::DispatchQueue> queue) {
    std::lock_guard<std::mutex> lock(readingQueueMutex());
    readingQueue() = std::move(queue);
}

std::optional<platform::AttributedString> StyledText::html2AttributedString(const std::string& html) {
    platform::TextAttributes attributes;
    attributes.font = platform::Font::systemFont(kDefaultHTMLFontSize);
    return HTMLText::render(html, attributes);
}

std::optional<platform::AttributedString> StyledText::getAttributedTextForChat(const std::string& text) {
    return HTMLText::render(lineFeedsAsBreaks(text), chatAttributes());
}

std::optional<platform::AttributedString> StyledText::getAttributedTextForChatTypedByUser(const std::string& text) {
    // Escaping must come first; the other way round the inserted "<br>" would be escaped and shown
    // as text.
    return HTMLText::render(lineFeedsAsBreaks(HTMLText::escape(text)), chatAttributes());
}

// Works in two passes: the first marks unpaired controls and the lines that hold controls, the
// second writes the text with each such line inside a first-strong isolate. With R for an
// override, "aRb" becomes the isolate, "ab" and the isolate's pop, as R is not closed on its line.
platform::AttributedString StyledText::isolatingDirectionControls(const platform::AttributedString& text) {
    const std::string& source = text.string();
    const auto points = platform::Unicode::decode(source);
    // A control is kept only with its partner on the same line; the rest are left out.
    std::vector<bool> dropped(points.size(), false);
    std::vector<bool> lineHasControls(points.size(), false);
    std::size_t lineStart = 0;
    while (lineStart < points.size()) {
        std::size_t lineEnd = lineStart;
        bool hasControls = false;
        // Positions of the openers not closed yet: (position, is an isolate).
        std::vector<std::pair<std::size_t, bool>> open;
        for (; lineEnd < points.size() && !(points[lineEnd].valid && endsLine(points[lineEnd].value)); ++lineEnd) {
            const auto& point = points[lineEnd];
            if (!point.valid || !isDirectionControl(point.value)) continue;
            hasControls = true;
            switch (point.value) {
            case kPopDirectionalFormatting:
                // This pop closes only the innermost opener, and only if that is no isolate: an
                // embedding outside an open isolate cannot be closed from within it.
                if (open.empty() || open.back().second) {
                    dropped[lineEnd] = true;
                } else {
                    open.pop_back();
                }
                break;
            case kPopDirectionalIsolate: {
                auto isolate = std::find_if(open.rbegin(), open.rend(), [](const auto& item) { return item.second; });
                if (isolate == open.rend()) {
                    dropped[lineEnd] = true;
                    break;
                }
                // The embeddings opened inside the isolate have no partner of their own.
                auto firstInside = isolate.base();
                // base() of the reverse iterator is one past the isolate, so this range holds the
                // openers after it. For isolate, embedding, isolate pop, the embedding is dropped
                // and the other two stay.
                for (auto it = firstInside; it != open.end(); ++it) dropped[it->first] = true;
                // prev steps back onto the isolate, which leaves the list together with all that
                // was opened inside it.
                open.erase(std::prev(firstInside), open.end());
                break;
            }
            default:
                open.emplace_back(lineEnd,
                                  point.value >= kLeftToRightIsolate && point.value <= kFirstStrongIsolate);
                break;
            }
        }
        for (const auto& item : open) dropped[item.first] = true;
        // Set even when every control was dropped; the line's terminator stays false, so no
        // isolate is written around it.
        for (std::size_t i = lineStart; i < lineEnd; ++i) lineHasControls[i] = hasControls;
        lineStart = lineEnd + 1;
    }

    platform::AttributedString out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& point = points[i];
        const auto attributes = text.attributesAt(point.offset);
        // Tested apart from `dropped`, so the isolate opens even when the line's first character
        // is left out; a line of one character gets both ends.
        const bool opensLine = i == 0 || (points[i - 1].valid && endsLine(points[i - 1].value));
        if (lineHasControls[i] && opensLine) out.append(utf8(kFirstStrongIsolate), attributes);
        // The original bytes are copied, so invalid ones pass through unchanged.
        if (!dropped[i]) out.append(source.substr(point.offset, point.length), attributes);
        const bool closesLine = i + 1 == points.size() || (points[i + 1].valid && endsLine(points[i + 1].value));
        if (lineHasControls[i] && closesLine) out.append(utf8(kPopDirectionalIsolate), attributes);
    }
    return out;
}

} // namespace veltro
