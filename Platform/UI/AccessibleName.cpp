#include "Platform/UI/AccessibleName.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace platform {

namespace {

std::string shownName(const View& view) {
    if (const auto* label = dynamic_cast<const Label*>(&view)) return label->text();
    if (const auto* button = dynamic_cast<const Button*>(&view)) return button->currentTitle();
    if (const auto* field = dynamic_cast<const TextField*>(&view)) return field->placeholder();
    return {};
}

// A picture inside an element is part of what the element says (a tile's
// picture beside its caption), not a thing of its own: a screen reader says
// the element once. One that answers a tap is said by the element's name.
bool isMutePicture(const View& view) {
    return dynamic_cast<const ImageView*>(&view) && view.gestureRecognizers().empty();
}

} // namespace

std::string AccessibleName::of(const View& view) {
    if (!view.accessibilityLabel().empty()) return view.accessibilityLabel();
    if (auto shown = shownName(view); !shown.empty()) return shown;
    if (isMutePicture(view)) return {};
    for (auto v = view.superview(); v; v = v->superview()) {
        if (v->isAccessibilityElement() && !v->accessibilityLabel().empty()) return v->accessibilityLabel();
    }
    return {};
}

} // namespace platform
