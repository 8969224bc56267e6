#pragma once

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Font.hpp"

namespace ornamentable {

// Turns one style into a size, a font and a colour. A definer is made for one
// style by a constructor taking a FontStyle; that constructor is not a member
// here, since a C++ interface cannot require one, so the registry's provider
// function is what makes a definer of a style. For the same style it answers
// the same.
class FontDefiner {
public:
    virtual ~FontDefiner() = default;

    // The style's point size at the standard text size.
    virtual double getDefaultFontSize() const = 0;
    virtual platform::Font getFont(double size) const = 0;
    virtual platform::Color getFontColor() const = 0;
};

} // namespace ornamentable
