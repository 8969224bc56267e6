#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectStackView.hpp"

#include "Platform/UI/Control.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/View.hpp"
#include "VeltroUICommon/Views/CardView.hpp"

namespace veltro {

namespace {

// Option views show selection as the kit's cards and the controls do.
void setOptionSelected(platform::View& view, bool selected) {
    if (auto* card = dynamic_cast<veltroui::CardView*>(&view)) {
        card->setSelected(selected);
    } else if (auto* control = dynamic_cast<platform::Control*>(&view)) {
        control->setSelected(selected);
    }
}

} // namespace

SingleSelectStackView::SingleSelectStackView(platform::Rect frame) : platform::StackView(frame) {
    setAxis(Axis::vertical);
    setDistribution(Distribution::equalSpacing);
}

void SingleSelectStackView::addArrangedSubview(const std::shared_ptr<platform::View>& view) {
    platform::StackView::addArrangedSubview(view);
    if (!view) return;
    // Each option is one of the choices a person picks one of: a screen
    // reader says it picked or not (the one picked before the screen came in too).
    view->setAccessibilityTraits(view->accessibilityTraits() | platform::AccessibilityTraits::choice);
    std::weak_ptr<platform::View> weak = weak_from_this();
    view->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](auto& recognizer) {
        if (auto self = std::dynamic_pointer_cast<SingleSelectStackView>(weak.lock())) self->selectedView(recognizer);
    }));
}

void SingleSelectStackView::selectedView(platform::GestureRecognizer& sender) {
    auto tapped = sender.view();
    if (!tapped) return;
    const auto options = arrangedSubviews();
    platform::View::animate(kSelectionAnimationDuration, [options, tapped] {
        for (const auto& option : options) setOptionSelected(*option, option == tapped);
    });
    if (auto listener = delegate()) listener->selected(tapped);
}

} // namespace veltro
