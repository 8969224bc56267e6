#pragma once

#include "Platform/UI/Font.hpp"
#include "Platform/UI/View.hpp"

#include <string>

namespace platform {

// A view that shows text in one font and colour.
class TextControl : public View {
public:
    static constexpr double kDefaultFontSize = 17.0;

    explicit TextControl(Rect frame = {});

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    const Font& font() const { return font_; }
    void setFont(Font font) { font_ = std::move(font); }

    Color textColor() const { return textColor_; }
    void setTextColor(Color color) { textColor_ = color; }

    void encode(KeyedArchive& archive) const override;
    bool decode(const KeyedArchive& archive) override;

private:
    std::string text_;
    Font font_;
    Color textColor_ = Color::black();
};

} // namespace platform
