/*
 * Maps each named style to a size and weight and builds fonts from them. One table, specOf, serves
 * both the instance methods, which use the style given at construction, and the static ones, which
 * take it as an argument. GetWebFont builds on GetFont, so web text and native text get the same
 * size and weight.
 */
#include "VeltroUICommon/Style/FontStyles.hpp"

#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"

#include <cstdio>

namespace veltroui {

namespace {
using ornamentable::FontStyle;
using platform::FontWeight;


// Size before any device scaling, and the weight used unless a caller overrides it.
struct Spec {
    double size;
    FontWeight weight;
};

Spec specOf(FontStyle style) {
    switch (style) {
        case FontStyle::H1: return {28, FontWeight::bold};
        case FontStyle::H2: return {24, FontWeight::bold};
        case FontStyle::H3: return {20, FontWeight::semibold};
        case FontStyle::NavTitle: return {17, FontWeight::semibold};
        case FontStyle::H4: return {17, FontWeight::semibold};
        case FontStyle::CellTitle: return {16, FontWeight::regular};
        case FontStyle::SectionTitle: return {14, FontWeight::semibold};
        case FontStyle::Body1: return {15, FontWeight::regular};
        case FontStyle::Legal: return {12, FontWeight::regular};
        case FontStyle::CTATitle: return {16, FontWeight::semibold};
        case FontStyle::Unknown: break;
    }
    // Reached by Unknown and by values outside the enum; the result equals Body1.
    return {15, FontWeight::regular};
}

// Gives the numeric CSS font-weight for each platform weight, with regular's "400" as the
// fallback.
const char* weightName(FontWeight weight) {
    switch (weight) {
        case FontWeight::light: return "300";
        case FontWeight::regular: return "400";
        case FontWeight::medium: return "500";
        case FontWeight::semibold: return "600";
        case FontWeight::bold: return "700";
        case FontWeight::thin: return "100";
    }
    return "400";
}
} // namespace

double FontStyles::getDefaultFontSize() const { return specOf(style_).size; }

// The caller's size is used as it is; the style contributes only the weight.
platform::Font FontStyles::getFont(double size) const { return {Fonts::face, size, specOf(style_).weight}; }

platform::Color FontStyles::getFontColor() const {
    return style_ == FontStyle::Legal ? Colors::greyColor() : Colors::appBlackColor();
}

platform::Font FontStyles::GetFont(FontStyle style, bool useAspectratio, std::optional<FontWeight> weight) {
    const Spec spec = specOf(style);
    // With a scale factor of 1.25, H3's 20 becomes 25.
    const double size = useAspectratio ? spec.size * VeltroUIUtils::scaleFactor() : spec.size;
    return {Fonts::face, size, weight.value_or(spec.weight)};
}

std::string FontStyles::GetWebFont(FontStyle style, std::optional<FontWeight> weight, bool useAspectRatio) {
    // The weight and scaling arguments are in the opposite order in GetFont, hence the swap.
    const auto font = GetFont(style, useAspectRatio, weight);
    char css[256];
    // For H4 this writes "font-size: 17.0px; font-weight: 600". Output longer than the buffer
    // would be cut off, not overrun it.
    std::snprintf(css, sizeof css, "<span style=\"font-family: '%s'; font-size: %.1fpx; font-weight: %s\">", Fonts::face,
                  font.pointSize, weightName(font.weight));
    // The "%@" marker is appended afterwards because snprintf would treat it as a conversion of
    // its own.
    return std::string(css) + "%@</span>";
}

} // namespace veltroui
