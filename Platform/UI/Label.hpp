#pragma once

#include "Platform/UI/Font.hpp"
#include "Platform/UI/TextControl.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Read-only text. Styled runs that carry a link are tappable: the tap goes to
// the link handler, never out of the application by itself.
class Label : public TextControl {
public:
    using LinkHandler = std::function<void(const std::string& link)>;

    explicit Label(Rect frame = {}) : TextControl(frame) {}

    // 0: as many lines as the text needs.
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);

    // A one-line label whose text is wider than its room draws it smaller,
    // down to this share of its size, before it cuts it. 0: never smaller.
    double minimumScaleFactor() const { return minimumScaleFactor_; }
    void setMinimumScaleFactor(double factor);

    void setLinkHandler(LinkHandler handler) { linkHandler_ = std::move(handler); }
    bool hasLinkHandler() const { return static_cast<bool>(linkHandler_); }
    // Runs the link handler for a link of the styled text; false when the
    // label has no such link or no handler.
    bool activateLink(const std::string& link);

    std::string spokenText() const override;

    // How the screen draws the label's text at a width: its lines (its own
    // font's glyphs, its words wrapped where they break) and the height they
    // take; nullopt where it cannot tell. The renderer installs one while it
    // draws, so a view sized by its labels (a sheet's card, a row of a
    // caption beside its value) is as tall as the words the window wraps;
    // without one (headless, the tests) a line holds as many characters as
    // half the point size fits, and is 1.2 times the point size tall.
    struct Drawn {
        int lines = 0;
        double height = 0;
    };
    using TextMeasure = std::function<std::optional<Drawn>(const Label& label, double width)>;
    static void setTextMeasure(TextMeasure measure);

protected:
    double contentHeight(double width) const override;

private:
    double measure(double width) const;
    // The font the text is measured in: the label's, or the largest of its styled runs'.
    Font measuredFont() const;

    // The height last measured and what it was measured for: a table measures
    // each row's labels whenever it lays the row out.
    struct Measured {
        std::string text;
        Font font;
        bool styled = false;
        std::uint64_t generation = 0;
        int lines = 0;
        double width = 0;
        double height = 0;
    };

    int numberOfLines_ = 1;
    double minimumScaleFactor_ = 0;
    LinkHandler linkHandler_;
    mutable std::optional<Measured> measured_;
};

} // namespace platform
