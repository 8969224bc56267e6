#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Ornamentable/FontStyle.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Font.hpp"

namespace platform {
class DispatchQueue;
}

namespace veltro {

// Text in the named font styles of the styled controls, plain or from HTML.
// Nothing is cached: each call asks the font lookup again. HTML goes through
// HTMLText's subset; nothing is ever loaded.
class StyledText {
public:
    // The whole text in the style's font, coloured when a colour is given.
    static platform::AttributedString getAttributedText(const std::string& text, ornamentable::FontStyle fontStyle,
                                                        std::optional<platform::Color> textColor = std::nullopt,
                                                        std::optional<platform::FontWeight> weight = std::nullopt,
                                                        bool useAspectratio = false);
    // The whole text in the style's font, set flush left with its words unbroken.
    static platform::AttributedString paragraphStyle(const std::string& text, ornamentable::FontStyle withFont,
                                                     bool useAspectRatio = false,
                                                     std::optional<platform::FontWeight> weight = std::nullopt);
    // An HTML fragment in the style's font; empty when it cannot be read.
    static platform::AttributedString getHTMLAttributedString(
        const std::string& html, ornamentable::FontStyle style,
        platform::FontWeight weight = platform::FontWeight::light, bool useAspectRatio = false);
    // The same, read off the main thread (for texts of the content server)
    // on the HTML reading queue: `done` gets the text on the main queue, on
    // a later turn.
    static void renderHTMLAttributedString(const std::string& html, ornamentable::FontStyle style,
                                           platform::FontWeight weight, bool useAspectRatio,
                                           std::function<void(platform::AttributedString)> done);
    // The queue renderHTMLAttributedString reads on: a global queue of the
    // user-initiated class unless another was set; nullptr sets it back.
    static std::shared_ptr<platform::DispatchQueue> htmlReadingQueue();
    static void setHTMLReadingQueue(std::shared_ptr<platform::DispatchQueue> queue);
    // An HTML fragment in the default body font; nothing when it cannot be read.
    static std::optional<platform::AttributedString> html2AttributedString(const std::string& html);
    // A chat agent's message: line feeds become line breaks, the markup of the
    // subset is shown, in the chat's font; nothing when it cannot be read.
    static std::optional<platform::AttributedString> getAttributedTextForChat(const std::string& text);
    // A message the user typed: the same look; markup and entities in it show
    // as the characters typed, never read.
    static std::optional<platform::AttributedString> getAttributedTextForChatTypedByUser(const std::string& text);

    // The text with the direction controls of each line kept to that line:
    // a line that holds any is set between a first-strong isolate and its
    // pop, and a control without its partner on the line is left out, so a
    // message cannot turn itself or the text it is shown with around. Lines
    // without direction controls stay as they are.
    static platform::AttributedString isolatingDirectionControls(const platform::AttributedString& text);

    static constexpr double kDefaultHTMLFontSize = 12.0;
};

} // namespace veltro
