#pragma once

#include "Ornamentable/FontDefiner.hpp"
#include "Ornamentable/FontStyle.hpp"

namespace ornamentable {

// The built-in definer with plain system fonts, used when the interface designer
// renders the styled controls: 22-point purple for Unknown, 12-point black otherwise.
class FontStyles : public FontDefiner {
public:
    explicit FontStyles(FontStyle style);

    double getDefaultFontSize() const override;
    platform::Font getFont(double size) const override;
    platform::Color getFontColor() const override;

private:
    FontStyle style_;
};

} // namespace ornamentable
