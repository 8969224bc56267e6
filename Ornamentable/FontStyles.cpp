/*
 * Answers size, font and colour from the stored style alone; Unknown is the one special case,
 * larger and purple, so text with an unresolved style name stands out.
 */
#include "Ornamentable/FontStyles.hpp"

namespace ornamentable {

FontStyles::FontStyles(FontStyle style) : style_(style) {}

double FontStyles::getDefaultFontSize() const { return style_ == FontStyle::Unknown ? 22.0 : 12.0; }

platform::Font FontStyles::getFont(double size) const { return platform::Font::systemFont(size); }

platform::Color FontStyles::getFontColor() const {
    return style_ == FontStyle::Unknown ? platform::Color::purple() : platform::Color::black();
}

} // namespace ornamentable
