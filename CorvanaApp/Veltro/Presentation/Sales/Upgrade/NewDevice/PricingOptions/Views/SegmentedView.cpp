/*
 * Wraps a segmented control in a padded stack row, and registers a nib factory that supplies a
 * control with two untitled segments.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/Views/SegmentedView.hpp"

#include "Platform/UI/Nib.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

SegmentedView::SegmentedView(platform::Rect frame) : platform::View(frame), row_(std::make_shared<platform::StackView>()) {
    row_->setAxis(platform::StackView::Axis::vertical);
    row_->setLayoutMargins({8, 16, 8, 16});
    addSubview(row_);
}

void SegmentedView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        auto view = std::make_shared<SegmentedView>();
        view->setSegmentControl(std::make_shared<platform::SegmentedControl>(std::vector<std::string>{"", ""}));
        return std::vector<std::shared_ptr<platform::View>>{view};
    });
}

void SegmentedView::setSegmentControl(const std::shared_ptr<platform::SegmentedControl>& control) {
    // The old control leaves both the row and its superview before the new one goes in, so the row
    // never shows two. Passing null just empties the row.
    if (auto previous = segmentControl_.lock()) {
        row_->removeArrangedSubview(previous);
        previous->removeFromSuperview();
    }
    // Held weakly, so it is adding the control to the row that keeps it alive.
    segmentControl_ = control;
    if (control) row_->addArrangedSubview(control);
}

} // namespace veltro
