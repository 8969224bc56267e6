/*
 * Holds the steps the styled controls share: a style name becomes a FontStyle, the shared registry
 * supplies its definer, and the definer's size times a factor gives the control's font. Nothing is
 * cached here, so a newly registered provider function takes effect on the next call.
 */
#include "Ornamentable/StyledControlSupport.hpp"

#include "Ornamentable/FontDefinerProvider.hpp"
#include "Ornamentable/SimpleDynamicTypeScaleProvider.hpp"
#include "Platform/UI/KeyedArchive.hpp"
#include "Platform/UI/Screen.hpp"

namespace ornamentable {

FontStyle StyledControlSupport::resolveStyle(const std::string& labelStyle) {
    return fontStyleFromRawValue(labelStyle).value_or(FontStyle::Unknown);
}

std::shared_ptr<FontDefiner> StyledControlSupport::definerFor(const std::string& labelStyle) {
    return FontDefinerProvider::sharedInstance()->getDefiner(resolveStyle(labelStyle));
}

double StyledControlSupport::currentScreenFactor() {
    const auto category = platform::Screen::main()->preferredContentSizeCategory();
    // Uses its own fixed table, so replacing the type manager's factorProvider does not change
    // this result.
    return SimpleDynamicTypeScaleProvider().scalingFactor(platform::rawValue(category));
}

void StyledControlSupport::applyFont(platform::TextControl& control, const std::string& labelStyle, double factor) {
    // Scales the style's default size, not the control's current font, so repeated calls do not
    // compound: 12 points at 1.2 gives 14.4 every time.
    const double size = definerFor(labelStyle)->getDefaultFontSize() * factor;
    control.setFont(definerFor(labelStyle)->getFont(size));
    control.invalidateIntrinsicContentSize();
}

void StyledControlSupport::encodeStyle(platform::KeyedArchive& archive, const std::string& labelStyle,
                                       bool shouldResize) {
    archive.encodeBool(kShouldResizeKey, shouldResize);
    archive.encodeObject(kStyleKey, labelStyle);
}

void StyledControlSupport::decodeStyle(const platform::KeyedArchive& archive, std::string& labelStyle,
                                       bool& shouldResize) {
    // The type is checked before reading, so an archived value that is not text keeps the name the
    // control already had.
    if (auto style = archive.decodeObject(kStyleKey); style && style->is_string()) {
        labelStyle = style->get<std::string>();
    }
    shouldResize = archive.decodeBool(kShouldResizeKey);
}

} // namespace ornamentable
