/*
 * A text field whose font and colour come from the style named in labelStyle. The factories
 * register it with the dynamic type manager; setStyle and awakeFromNib then apply font and colour
 * at the screen's factor, while resize sets the font alone at the factor it is given.
 */
#include "Ornamentable/StyledField.hpp"

#include "Ornamentable/DynamicTypeManager.hpp"
#include "Ornamentable/FontDefinerProvider.hpp"
#include "Ornamentable/FontStyles.hpp"
#include "Platform/UI/KeyedArchive.hpp"

namespace ornamentable {

StyledField::StyledField(platform::Rect frame) : platform::TextField(frame) {}

std::shared_ptr<StyledField> StyledField::make(platform::Rect frame) {
    std::shared_ptr<StyledField> control(new StyledField(frame));
    DynamicTypeManager::sharedInstance()->registerView(control);
    return control;
}

std::shared_ptr<StyledField> StyledField::fromArchive(const platform::KeyedArchive& archive) {
    std::shared_ptr<StyledField> control(new StyledField(platform::Rect{}));
    // The base is decoded before registering, so a failed archive returns null and the manager
    // never hears of the control.
    if (!control->platform::TextField::decode(archive)) {
        return nullptr;
    }
    DynamicTypeManager::sharedInstance()->registerView(control);
    // Restores the name and flag without applying them; the look follows with awakeFromNib or
    // refresh.
    StyledControlSupport::decodeStyle(archive, control->labelStyle, control->shouldResize);
    return control;
}

FontStyle StyledField::style() const { return StyledControlSupport::resolveStyle(labelStyle); }

void StyledField::setStyle(FontStyle style) {
    // Stores the table's own spelling, which style() can resolve back to the same value.
    labelStyle = std::string(rawValue(style));
    refresh();
}

std::shared_ptr<FontDefiner> StyledField::fontDefiner() const {
    return StyledControlSupport::definerFor(labelStyle);
}

void StyledField::resize(double factor) { StyledControlSupport::applyFont(*this, labelStyle, factor); }

void StyledField::refresh() {
    resize(StyledControlSupport::currentScreenFactor());
    setTextColor(fontDefiner()->getFontColor());
    invalidateIntrinsicContentSize();
}

void StyledField::encode(platform::KeyedArchive& archive) const {
    platform::TextField::encode(archive);
    StyledControlSupport::encodeStyle(archive, labelStyle, shouldResize);
}

void StyledField::awakeFromNib() {
    platform::TextField::awakeFromNib();
    resize(StyledControlSupport::currentScreenFactor());
    setTextColor(fontDefiner()->getFontColor());
}

void StyledField::prepareForInterfaceBuilder() {
    platform::TextField::prepareForInterfaceBuilder();
    // This replaces the function in the shared registry, so it affects every styled control, not
    // just this field.
    FontDefinerProvider::sharedInstance()->registerProvider(
        [](FontStyle style) { return std::make_shared<FontStyles>(style); });
    // A factor of 1.0 shows the style's default size whatever the screen's text size is.
    resize(1.0);
    setTextColor(fontDefiner()->getFontColor());
    // Red marks a name that resolves to no style, for example "h1", since the match is
    // case-sensitive.
    if (style() == FontStyle::Unknown) {
        setBackgroundColor(platform::Color::systemRed());
    }
}

} // namespace ornamentable
