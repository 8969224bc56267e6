/*
 * A text view styled by name through StyledControlSupport. Unlike the styled label and field, it
 * has no refresh: setStyle only records the name, and the font changes when resize runs. Colour is
 * applied apart from that, by awakeFromNib, the designer hook or the caller.
 */
#include "Ornamentable/StyledTextView.hpp"

#include "Ornamentable/DynamicTypeManager.hpp"
#include "Ornamentable/FontDefinerProvider.hpp"
#include "Ornamentable/FontStyles.hpp"
#include "Platform/UI/KeyedArchive.hpp"

namespace ornamentable {

StyledTextView::StyledTextView(platform::Rect frame, std::shared_ptr<platform::TextContainer> textContainer)
    : platform::TextView(frame, std::move(textContainer)) {}

std::shared_ptr<StyledTextView> StyledTextView::make(platform::Rect frame,
                                                     std::shared_ptr<platform::TextContainer> textContainer) {
    std::shared_ptr<StyledTextView> control(new StyledTextView(frame, std::move(textContainer)));
    DynamicTypeManager::sharedInstance()->registerView(control);
    return control;
}

std::shared_ptr<StyledTextView> StyledTextView::fromArchive(const platform::KeyedArchive& archive) {
    std::shared_ptr<StyledTextView> control(new StyledTextView(platform::Rect{}, nullptr));
    if (!control->platform::TextView::decode(archive)) {
        return nullptr;
    }
    // Registered only once the base has decoded; the style name and flag are read afterwards and
    // are not applied here.
    DynamicTypeManager::sharedInstance()->registerView(control);
    StyledControlSupport::decodeStyle(archive, control->labelStyle, control->shouldResize);
    return control;
}

FontStyle StyledTextView::style() const { return StyledControlSupport::resolveStyle(labelStyle); }

// To show the new style, call resize and set the colour from fontDefiner(). With the built-in
// definer, Body1 followed by resize(1.1) gives 13.2 points.
void StyledTextView::setStyle(FontStyle style) {
    labelStyle = std::string(rawValue(style));
}

std::shared_ptr<FontDefiner> StyledTextView::fontDefiner() const {
    return StyledControlSupport::definerFor(labelStyle);
}

// Leaves the text colour alone, so a caller that changed the style must set the colour itself.
void StyledTextView::resize(double factor) { StyledControlSupport::applyFont(*this, labelStyle, factor); }

void StyledTextView::encode(platform::KeyedArchive& archive) const {
    platform::TextView::encode(archive);
    StyledControlSupport::encodeStyle(archive, labelStyle, shouldResize);
}

void StyledTextView::awakeFromNib() {
    platform::TextView::awakeFromNib();
    resize(StyledControlSupport::currentScreenFactor());
    setTextColor(fontDefiner()->getFontColor());
    // Runs after the base has woken, so it overrides a background set in the nib; a caller wanting
    // another colour must set it later.
    setBackgroundColor(platform::Color::clear());
}

void StyledTextView::prepareForInterfaceBuilder() {
    platform::TextView::prepareForInterfaceBuilder();
    // Must come before resize and fontDefiner below, which both go through the shared registry.
    FontDefinerProvider::sharedInstance()->registerProvider(
        [](FontStyle style) { return std::make_shared<FontStyles>(style); });
    resize(1.0);
    setTextColor(fontDefiner()->getFontColor());
    // A resolved style keeps the background it has here; the clear colour of awakeFromNib is not
    // applied in this hook.
    if (style() == FontStyle::Unknown) {
        setBackgroundColor(platform::Color::systemRed());
    }
}

} // namespace ornamentable
