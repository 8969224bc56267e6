#include "CorvanaApp/Carrier/Presentation/UI/ViewLayout.hpp"

#include "Platform/UI/ScrollView.hpp"

namespace veltro {

void ViewLayout::pinViewFlushToSuperView(platform::View& view, double margin) {
    auto parent = view.superview();
    if (!parent) return;
    const auto bounds = parent->frame();
    view.setFrame({margin, margin, bounds.width - 2 * margin, bounds.height - 2 * margin});
}

void ViewLayout::centerVerticallyInSuperView(platform::View& view, double offset) {
    auto parent = view.superview();
    if (!parent) return;
    auto frame = view.frame();
    frame.y = (parent->frame().height - frame.height) / 2 + offset;
    view.setFrame(frame);
}

void ViewLayout::centerHorizontallyInSuperView(platform::View& view, double offset) {
    auto parent = view.superview();
    if (!parent) return;
    auto frame = view.frame();
    frame.x = (parent->frame().width - frame.width) / 2 + offset;
    view.setFrame(frame);
}

void ViewLayout::centerInSuperView(platform::View& view) {
    centerHorizontallyInSuperView(view, 0);
    centerVerticallyInSuperView(view, 0);
}

void ViewLayout::setCornerRadius(platform::View& view, double radius) {
    view.setCornerRadius(radius);
    view.setClipsToBounds(radius > 0);
}

void ViewLayout::scrollToTop(platform::ScrollView& scrollView) { scrollView.setContentOffset({0, 0}, false); }

} // namespace veltro
