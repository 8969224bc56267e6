#pragma once

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/View.hpp"

#include <optional>
#include <string>

namespace platform {

// A view that shows text in one font and colour, or styled text.
class TextControl : public View {
public:
    static constexpr double kDefaultFontSize = 17.0;

    explicit TextControl(Rect frame = {});

    const std::string& text() const { return text_; }
    // Plain text replaces any styled text.
    void setText(std::string text);

    // Styled text; its plain string becomes text().
    const std::optional<AttributedString>& attributedText() const { return attributedText_; }
    void setAttributedText(std::optional<AttributedString> text);

    const Font& font() const { return font_; }
    void setFont(Font font);

    Color textColor() const { return textColor_; }
    void setTextColor(Color color);

    TextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(TextAlignment alignment);

    void encode(KeyedArchive& archive) const override;
    bool decode(const KeyedArchive& archive) override;

protected:
    // After the text changed (plain or styled).
    virtual void textDidChange() {}

private:
    std::string text_;
    std::optional<AttributedString> attributedText_;
    Font font_;
    Color textColor_ = Color::black();
    TextAlignment textAlignment_ = TextAlignment::natural;
};

} // namespace platform
