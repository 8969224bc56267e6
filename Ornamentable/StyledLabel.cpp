/*
 * A label whose font comes from its named style, and whose colour does too unless an override
 * colour is set. refresh is the full pass over font and colour; resize touches only the font, so a
 * text size change leaves the colour as it was.
 */
#include "Ornamentable/StyledLabel.hpp"

#include "Ornamentable/DynamicTypeManager.hpp"
#include "Ornamentable/FontDefinerProvider.hpp"
#include "Ornamentable/FontStyles.hpp"
#include "Platform/UI/KeyedArchive.hpp"

namespace ornamentable {

StyledLabel::StyledLabel(platform::Rect frame) : platform::Label(frame) {}

std::shared_ptr<StyledLabel> StyledLabel::make(platform::Rect frame) {
    // The constructor is protected, so std::make_shared cannot reach it; the label must be in a
    // shared pointer before it is registered.
    std::shared_ptr<StyledLabel> label(new StyledLabel(frame));
    DynamicTypeManager::sharedInstance()->registerView(label);
    return label;
}

std::shared_ptr<StyledLabel> StyledLabel::fromArchive(const platform::KeyedArchive& archive) {
    std::shared_ptr<StyledLabel> label(new StyledLabel(platform::Rect{}));
    if (!label->platform::Label::decode(archive)) {
        return nullptr;
    }
    DynamicTypeManager::sharedInstance()->registerView(label);
    StyledControlSupport::decodeStyle(archive, label->labelStyle, label->shouldResize);
    return label;
}

FontStyle StyledLabel::style() const { return StyledControlSupport::resolveStyle(labelStyle); }

void StyledLabel::setStyle(FontStyle style) {
    labelStyle = std::string(rawValue(style));
    refresh();
}

std::shared_ptr<FontDefiner> StyledLabel::fontDefiner() const {
    return StyledControlSupport::definerFor(labelStyle);
}

void StyledLabel::resize(double factor) { StyledControlSupport::applyFont(*this, labelStyle, factor); }

void StyledLabel::refresh() {
    resize(StyledControlSupport::currentScreenFactor());
    // An override wins over the style's colour. Its setter only stores the value, so a changed or
    // cleared override shows after the next refresh.
    setTextColor(overrideTextColor ? *overrideTextColor : fontDefiner()->getFontColor());
    invalidateIntrinsicContentSize();
}

void StyledLabel::encode(platform::KeyedArchive& archive) const {
    platform::Label::encode(archive);
    StyledControlSupport::encodeStyle(archive, labelStyle, shouldResize);
}

void StyledLabel::awakeFromNib() {
    platform::Label::awakeFromNib();
    // refresh is virtual, so a subclass that overrides it also changes what happens on waking from
    // a nib.
    refresh();
}

void StyledLabel::prepareForInterfaceBuilder() {
    platform::Label::prepareForInterfaceBuilder();
    // Puts the built-in styles into the shared registry before the first definer is asked for
    // below, so the designer needs no launch code of the application.
    FontDefinerProvider::sharedInstance()->registerProvider(
        [](FontStyle style) { return std::make_shared<FontStyles>(style); });
    // Calls resize rather than refresh, because refresh would scale by the screen's text size
    // instead of 1.0.
    resize(1.0);
    setTextColor(overrideTextColor ? *overrideTextColor : fontDefiner()->getFontColor());
    // Checked after the provider is set, but independent of it: the name alone decides whether the
    // background turns red.
    if (style() == FontStyle::Unknown) {
        setBackgroundColor(platform::Color::systemRed());
    }
}

} // namespace ornamentable
