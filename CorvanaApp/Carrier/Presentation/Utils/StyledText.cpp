#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/HTMLText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/VeltroConstants.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

#include <mutex>
#include <utility>

namespace veltro {

namespace {

std::string lineFeedsAsBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') {
            out += "<br>";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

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
    return platform::AttributedString(text, attributes);
}

platform::AttributedString StyledText::paragraphStyle(const std::string& text, ornamentable::FontStyle withFont,
                                                      bool useAspectRatio, std::optional<platform::FontWeight> weight) {
    platform::TextAttributes attributes;
    attributes.font = veltroui::FontStyles::GetFont(withFont, useAspectRatio, weight);
    attributes.paragraph = Utils::getHypenatedParagraphStyle();
    return platform::AttributedString(text, attributes);
}

platform::AttributedString StyledText::getHTMLAttributedString(const std::string& html, ornamentable::FontStyle style,
                                                               platform::FontWeight weight, bool useAspectRatio) {
    platform::TextAttributes attributes;
    attributes.font = veltroui::FontStyles::GetFont(style, useAspectRatio, weight);
    return HTMLText::render(html, attributes).value_or(platform::AttributedString());
}

void StyledText::renderHTMLAttributedString(const std::string& html, ornamentable::FontStyle style,
                                            platform::FontWeight weight, bool useAspectRatio,
                                            std::function<void(platform::AttributedString)> done) {
    platform::TextAttributes attributes;
    attributes.font = veltroui::FontStyles::GetFont(style, useAspectRatio, weight);
    htmlReadingQueue()->async([html, attributes, done = std::move(done)] {
        auto rendered = HTMLText::render(html, attributes).value_or(platform::AttributedString());
        platform::DispatchQueue::main()->async([done, rendered = std::move(rendered)] {
            if (done) done(rendered);
        });
    });
}

std::shared_ptr<platform::DispatchQueue> StyledText::htmlReadingQueue() {
    std::lock_guard<std::mutex> lock(readingQueueMutex());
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
    return HTMLText::render(lineFeedsAsBreaks(HTMLText::escape(text)), chatAttributes());
}

} // namespace veltro
