#include "Platform/UI/AccessibleName.hpp"

#include "Platform/UI/Button.hpp"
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

} // namespace

std::string AccessibleName::of(const View& view) {
    if (!view.accessibilityLabel().empty()) return view.accessibilityLabel();
    if (auto shown = shownName(view); !shown.empty()) return shown;
    for (auto v = view.superview(); v; v = v->superview()) {
        if (v->isAccessibilityElement() && !v->accessibilityLabel().empty()) return v->accessibilityLabel();
    }
    return {};
}

} // namespace platform
